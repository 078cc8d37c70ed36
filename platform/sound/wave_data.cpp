/*
 * Turns the bytes of a RIFF WAVE image into WaveData. parseWave() has findChunks() locate the
 * format and data chunks within their bounds, checks the channel count and the rate, and then goes
 * by the format tag: PCM samples are copied out by pcmWave(), MPEG frames go to
 * decodeMpegLayer3(). The chunks are views into the caller's image, which must stay alive until
 * parseWave() returns. Data that breaks a rule throws GameError.
 */
#include "platform/sound/wave_data.h"

#include "platform/game_error.h"
#include "platform/sound/mpeg_audio.h"

#include <QtEndian>

namespace {

constexpr qsizetype riffHeaderSize = 12;
constexpr qsizetype chunkHeaderSize = 8;
constexpr qsizetype pcmFormatSize = 16;
constexpr int maxChannels = 8;
constexpr int maxSampleRate = 384000;

[[noreturn]] void fail(const QString& why)
{
    throw GameError(QStringLiteral("Sound data not valid: %1").arg(why));
}

// Neither this nor le32() checks bounds: callers first make sure that the bytes are there.
quint16 le16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

quint32 le32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

struct Chunks {
    QByteArrayView format;
    QByteArrayView data;
    // Kept apart from the views because a chunk of size 0 is present yet has an empty view.
    bool hasFormat = false;
    bool hasData = false;
};

// Walks the chunks of the RIFF form; the first "fmt " and "data" count.
Chunks findChunks(QByteArrayView image)
{
    if (image.isEmpty())
        fail(QStringLiteral("it is empty"));
    if (image.size() < riffHeaderSize)
        fail(QStringLiteral("%1 bytes are too short for a RIFF header").arg(image.size()));
    if (image.first(4) != "RIFF" || image.sliced(8, 4) != "WAVE")
        fail(QStringLiteral("it is not a RIFF WAVE image"));
    // The RIFF size leaves out the first 8 bytes: a 1044-byte image declares 1036. The sum is made
    // in 64 bits so that a size near 4 GiB cannot wrap round to a small one.
    const quint64 declaredEnd = 8 + quint64(le32(image, 4));
    if (declaredEnd < quint64(riffHeaderSize))
        fail(QStringLiteral("the RIFF size %1 is too small").arg(declaredEnd - 8));
    if (declaredEnd > quint64(image.size()))
        fail(QStringLiteral("it is cut short: %1 of %2 bytes").arg(image.size()).arg(declaredEnd));
    const qsizetype end = qsizetype(declaredEnd); // bytes after the form are not ours

    Chunks chunks;
    qsizetype at = riffHeaderSize;
    while (end - at >= chunkHeaderSize) {
        const QByteArrayView id = image.sliced(at, 4);
        const quint32 size = le32(image, at + 4);
        const qsizetype body = at + chunkHeaderSize;
        // The loop condition keeps `body` at or before `end`, so the difference is never negative
        // when it is made unsigned.
        if (size > quint64(end - body))
            fail(QStringLiteral("the \"%1\" chunk of %2 bytes runs past the end")
                     .arg(QString::fromLatin1(id.data(), 4)).arg(size));
        if (id == "fmt " && !chunks.hasFormat) {
            chunks.format = image.sliced(body, size);
            chunks.hasFormat = true;
        } else if (id == "data" && !chunks.hasData) {
            chunks.data = image.sliced(body, size);
            chunks.hasData = true;
        }
        // A 5-byte chunk at 12 has its body at 20 and the next header at 26. When the last pad
        // byte is missing, `at` lands one past `end` and the loop stops.
        at = body + size + (size & 1); // odd chunks carry a pad byte
    }
    if (!chunks.hasFormat)
        fail(QStringLiteral("it has no \"fmt \" chunk"));
    if (!chunks.hasData)
        fail(QStringLiteral("it has no \"data\" chunk"));
    return chunks;
}

WaveData pcmWave(int channels, int sampleRate, QByteArrayView format, QByteArrayView data)
{
    const int bits = le16(format, 14);
    if (bits != 8 && bits != 16)
        fail(QStringLiteral("%1-bit samples are not supported").arg(bits));
    WaveData wave { waveFormatPcm, channels, sampleRate, bits, {} };
    // Two channels of 16 bits give 4 bytes, so 1003 bytes of data keep 1000. It is never 0, since
    // parseWave() has refused a channel count below 1.
    const qsizetype frameSize = channels * bits / 8;
    wave.pcm = data.first(data.size() - data.size() % frameSize).toByteArray(); // a part frame is dropped
    return wave;
}

} // namespace

WaveData parseWave(QByteArrayView image)
{
    const Chunks chunks = findChunks(image);
    const QByteArrayView format = chunks.format;
    if (format.size() < pcmFormatSize)
        fail(QStringLiteral("the \"fmt \" chunk has only %1 bytes").arg(format.size()));
    const int tag = le16(format, 0);
    const int channels = le16(format, 2);
    const quint32 sampleRate = le32(format, 4);
    if (channels < 1 || channels > maxChannels)
        fail(QStringLiteral("%1 channels").arg(channels));
    if (sampleRate < 1 || sampleRate > quint32(maxSampleRate))
        fail(QStringLiteral("a sample rate of %1 Hz").arg(sampleRate));

    if (tag == waveFormatPcm)
        return pcmWave(channels, int(sampleRate), format, chunks.data);
    // The header's channel count and rate are checked but not passed on: the decoder takes both
    // from the stream.
    if (tag == waveFormatMpegLayer3)
        return decodeMpegLayer3(chunks.data);
    fail(QStringLiteral("format tag 0x%1 is not supported").arg(tag, 4, 16, QLatin1Char('0')));
}
