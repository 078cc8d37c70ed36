#!/usr/bin/env python3
"""Makes the game's sounds: the ten embedded cues and the drum roll file.

    python3 tools/make_sounds.py assets

Each cue's wave image has its exact byte size from the game's cue table. The
"Demon Laugh" is MPEG Layer-3 data in a wave file, encoded with lame. Every
run makes the same sounds.
"""

import os
import random
import subprocess
import sys
import tempfile
from collections import namedtuple

from riff_wave import MP3_HEADERS, mp3_image, mp3_space, pcm_frame_count, pcm_image
from sound_dsp import fade, scale, seconds_to_samples
from sound_recipes import demon_laugh, drum_roll, fly_cue, reset_chime, spider_kill, starter

PcmCue = namedtuple("PcmCue", "file size rate bits channels seconds recipe")

PCM_CUES = [
    PcmCue("reset.wav", 25918, 22050, 16, 2, 0.27, reset_chime),
    PcmCue("spiderkill.wav", 26624, 22050, 16, 1, 0.51, spider_kill),
    PcmCue("starter.wav", 86720, 22050, 8, 2, 1.97, starter),
] + [
    PcmCue(f"fly{n}.wav", size, 44100, 16, 1, seconds, fly_cue(n))
    for n, size, seconds in ((1, 117858, 1.34), (2, 110926, 1.26), (3, 121324, 1.38),
                             (4, 121192, 1.37), (5, 115418, 1.31), (6, 120614, 1.37))
]

DEMON_LAUGH = ("demonlaugh.wav", 16710, 11025, 6.5)
LAME_MEAN_KBPS = 20

DRUM_ROLL = ("drumroll.wav", 22050, 16, 3.6)

PEAK = 0.89
END_FADE_SECONDS = 0.01


def fitted(channels, n, rate):
    """Cuts or pads every channel to n frames, fades the very end so it does
    not click, and brings the loudest sample of all to PEAK."""
    fade_out = seconds_to_samples(END_FADE_SECONDS, rate)
    channels = [fade((c + [0.0] * n)[:n], 0, fade_out) for c in channels]
    top = max(abs(s) for c in channels for s in c)
    return [scale(c, PEAK / top) for c in channels]


def pcm_cue_image(cue):
    frames = pcm_frame_count(cue.size, cue.channels, cue.bits, cue.rate, cue.seconds)
    channels = cue.recipe(frames, cue.rate, random.Random(cue.file))
    assert len(channels) == cue.channels, cue.file
    return pcm_image(cue.rate, cue.bits, fitted(channels, frames, cue.rate), cue.size)


def lame_encode(pcm_wave, kbps):
    with tempfile.TemporaryDirectory() as folder:
        wav, mp3 = os.path.join(folder, "in.wav"), os.path.join(folder, "out.mp3")
        with open(wav, "wb") as f:
            f.write(pcm_wave)
        subprocess.run(["lame", "--silent", "-q", "2", "-m", "m", "--abr", str(kbps), wav, mp3], check=True)
        with open(mp3, "rb") as f:
            return f.read()


def demon_laugh_image():
    file, size, rate, seconds = DEMON_LAUGH
    samples = seconds_to_samples(seconds, rate)
    sound = fitted(demon_laugh(samples, rate, random.Random(file)), samples, rate)
    mp3 = lame_encode(pcm_image(rate, 16, sound), LAME_MEAN_KBPS)
    if len(mp3) > mp3_space(size):
        sys.exit(f"{file}: lame made {len(mp3)} bytes, more than the {size - MP3_HEADERS} that fit")
    return mp3_image(size, mp3, rate, samples)


def drum_roll_image():
    file, rate, bits, seconds = DRUM_ROLL
    n = seconds_to_samples(seconds, rate)
    return pcm_image(rate, bits, fitted(drum_roll(n, rate, random.Random(file)), n, rate))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_sounds.py <assets folder>")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    images = [(cue.file, lambda cue=cue: pcm_cue_image(cue)) for cue in PCM_CUES]
    images += [(DEMON_LAUGH[0], demon_laugh_image), (DRUM_ROLL[0], drum_roll_image)]
    for file, make in images:
        image = make()
        with open(os.path.join(folder, file), "wb") as f:
            f.write(image)
        print(f"{file}: {len(image)} bytes")


if __name__ == "__main__":
    main()
