/*
 * Feeds the whole MPEG data to libmpg123 in one call, then keeps asking for output until the
 * decoder wants more input or reports the end. The rate and channel count are taken when the
 * decoder announces a format. Errors leave as GameError through fail(), and the decoder's
 * unique_ptr frees it on the way out.
 */
#include "platform/sound/mpeg_audio.h"

#include "platform/game_error.h"

#include <memory>
#include <mpg123.h>

namespace {

[[noreturn]] void fail(const QString& why)
{
    throw GameError(QStringLiteral("MPEG sound data not valid: %1").arg(why));
}

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Decoder = std::unique_ptr<mpg123_handle, HandleDeleter>;

// A decoder for data fed from memory that gives 16-bit samples at whatever
// rate and channel count the stream has, and keeps quiet on stderr.
Decoder openFeedDecoder()
{
    static const int initialised = mpg123_init(); // needed by libmpg123 before 1.27
    Q_UNUSED(initialised);
    int error = MPG123_OK;
    Decoder decoder(mpg123_new(nullptr, &error));
    if (!decoder)
        fail(QString::fromUtf8(mpg123_plain_strerror(error)));
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Clears the output formats accepted by default, so that the loop below leaves only signed
    // 16-bit samples, which is what decodeMpegLayer3() writes into its WaveData.
    mpg123_format_none(decoder.get());
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(decoder.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(decoder.get()) != MPG123_OK)
        fail(QString::fromUtf8(mpg123_strerror(decoder.get())));
    return decoder;
}

void takeFormat(mpg123_handle* decoder, WaveData& wave)
{
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK)
        fail(QString::fromUtf8(mpg123_strerror(decoder)));
    // `channels` is 0 until the first format arrives, so that one is taken as it is. The same
    // format again passes, but 44100 Hz followed by 22050 Hz fails, since one WaveData has one
    // rate for all its samples.
    if (wave.channels != 0 && (wave.channels != channels || wave.sampleRate != rate))
        fail(QStringLiteral("it changes its format midway"));
    wave.channels = channels;
    wave.sampleRate = int(rate);
}

} // namespace

WaveData decodeMpegLayer3(QByteArrayView frames)
{
    const Decoder decoder = openFeedDecoder();
    WaveData wave { waveFormatMpegLayer3, 0, 0, 16, {} };
    auto input = reinterpret_cast<const unsigned char*>(frames.data());
    size_t inputSize = size_t(frames.size());
    unsigned char output[32768];
    for (;;) {
        size_t done = 0;
        const int result = mpg123_decode(decoder.get(), input, inputSize, output, sizeof output, &done);
        input = nullptr; // all of it is fed with the first call
        inputSize = 0;
        wave.pcm.append(reinterpret_cast<const char*>(output), qsizetype(done));
        if (wave.pcm.size() > maxWaveBytes)
            fail(QStringLiteral("it decodes to more than %1 bytes").arg(maxWaveBytes));
        // Wanting more input is the normal end here, since all of it has been fed; a new format or
        // MPG123_OK goes round again.
        if (result == MPG123_NEW_FORMAT)
            takeFormat(decoder.get(), wave);
        else if (result == MPG123_NEED_MORE || result == MPG123_DONE)
            break;
        else if (result != MPG123_OK)
            fail(QString::fromUtf8(mpg123_strerror(decoder.get())));
    }
    if (wave.channels == 0 || wave.pcm.isEmpty())
        fail(QStringLiteral("it holds no sound"));
    return wave;
}
