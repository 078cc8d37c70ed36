"""Writes wave file images, if asked of an exact byte size.

Every cue has a fixed size; a "JUNK" chunk after the data takes up whatever
the sound itself leaves over.
"""

import array
import random
import struct
import sys

RIFF_HEADER = 12
CHUNK_HEADER = 8
PCM_FMT_SIZE = 16
PCM_HEADERS = RIFF_HEADER + CHUNK_HEADER + PCM_FMT_SIZE + CHUNK_HEADER
MP3_FMT_SIZE = 30
MP3_HEADERS = RIFF_HEADER + CHUNK_HEADER + MP3_FMT_SIZE + CHUNK_HEADER + 4 + CHUNK_HEADER
FORMAT_PCM = 1
FORMAT_MPEG_LAYER3 = 0x55
LAME_ENCODER_DELAY = 576 + 529  # samples lame puts before the sound


def chunk(chunk_id, payload):
    pad = b"\0" if len(payload) % 2 else b""
    return chunk_id + struct.pack("<I", len(payload)) + payload + pad


def padding_chunk(space):
    """A JUNK chunk filling exactly space bytes (0, or 8 and more)."""
    if space == 0:
        return b""
    if space < CHUNK_HEADER:
        raise ValueError(f"{space} bytes cannot hold a padding chunk")
    # An odd payload brings its own pad byte, so one byte less is declared.
    payload = space - CHUNK_HEADER - (space % 2)
    return chunk(b"JUNK", b"\0" * payload)


def riff(chunks, total_size=None):
    """A RIFF WAVE image of the chunks, padded to total_size when one is given."""
    body = b"".join(chunks)
    if total_size is not None:
        body += padding_chunk(total_size - RIFF_HEADER - len(body))
    image = b"RIFF" + struct.pack("<I", len(body) + 4) + b"WAVE" + body
    assert total_size is None or len(image) == total_size, (len(image), total_size)
    return image


def pcm_frame_count(total_size, channels, bits, rate, seconds):
    """The frame count nearest to seconds that still fits total_size."""
    frame = channels * bits // 8
    space = total_size - PCM_HEADERS
    frames = min(int(round(seconds * rate)), space // frame)
    while 0 < space - frames * frame < CHUNK_HEADER:
        frames -= 1
    return frames


def encode_samples(channels, bits, rng):
    """Channels of floats to interleaved little-endian PCM; 8-bit gets dither."""
    interleaved = [max(-1.0, min(1.0, s)) for frame in zip(*channels) for s in frame]
    if bits == 16:
        samples = array.array("h", (int(round(s * 32767)) for s in interleaved))
        if sys.byteorder == "big":
            samples.byteswap()
        return samples.tobytes()
    return bytes(max(0, min(255, int(round(s * 127 + rng.random() - rng.random())) + 128))
                 for s in interleaved)


def pcm_image(rate, bits, channels, total_size=None):
    """channels: one list of floats per channel, all of the same length."""
    count = len(channels)
    block = count * bits // 8
    fmt = struct.pack("<HHIIHH", FORMAT_PCM, count, rate, rate * block, block, bits)
    data = encode_samples(channels, bits, random.Random(total_size))
    return riff([chunk(b"fmt ", fmt), chunk(b"data", data)], total_size)


def mp3_image(total_size, mp3, rate, samples):
    """MPEG Layer-3 data in a wave file, mono, with its sample count in "fact"."""
    seconds = samples / rate
    fmt = struct.pack("<HHIIHHH", FORMAT_MPEG_LAYER3, 1, rate,
                      int(round(len(mp3) / seconds)), 1, 0, MP3_FMT_SIZE - 18)
    # MPEGLAYER3WAVEFORMAT: id MPEG, ISO padding, mean frame size, 1 frame a
    # block, encoder delay
    frame_size = int(round(len(mp3) / (samples / 576)))
    fmt += struct.pack("<HIHHH", 1, 0, frame_size, 1, LAME_ENCODER_DELAY)
    fact = struct.pack("<I", samples)
    return riff([chunk(b"fmt ", fmt), chunk(b"fact", fact), chunk(b"data", mp3)], total_size)


def mp3_space(total_size):
    """The most bytes of MP3 data that fit in an image of total_size."""
    return total_size - MP3_HEADERS
