/*
 * Checks parseWave against wave images built in memory with wave_builder, so no sound files are
 * needed. The first tests take images that must be accepted, some of them slightly irregular, and
 * compare the format fields and samples. The rest run a table in which each image carries one kind
 * of damage and must raise a GameError whose message names it.
 */
#include "platform/game_error.h"
#include "platform/sound/wave_data.h"
#include "wave_builder.h"

#include <gtest/gtest.h>

using namespace wave_builder;

namespace {

// Eight bytes: four frames as 16-bit mono or 8-bit stereo, but two as 16-bit stereo.
const QByteArray fourFrames = QByteArray::fromHex("0100020003000400");

TEST(WaveData, ReadsPlainPcm)
{
    const WaveData wave = parseWave(pcm(1, 8000, 16, fourFrames));
    EXPECT_EQ(wave.formatTag, waveFormatPcm);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.sampleRate, 8000);
    EXPECT_EQ(wave.bitsPerSample, 16);
    EXPECT_EQ(wave.pcm, fourFrames);
    EXPECT_EQ(wave.frameCount(), 4);
    EXPECT_DOUBLE_EQ(wave.seconds(), 4.0 / 8000);
}

TEST(WaveData, SkipsUnknownChunksOfOddSizeAndTakesChunksInAnyOrder)
{
    // The 3-byte and 1-byte bodies are each followed by a pad byte; a reader that did not step
    // over it would look for the next chunk one byte early. The samples also come before the
    // format that describes them.
    const QByteArray image = riff(chunk("LIST", "abc") + chunk("data", fourFrames)
                                  + chunk("JUNK", "x") + chunk("fmt ", format(1, 2, 22050, 8)));
    const WaveData wave = parseWave(image);
    EXPECT_EQ(wave.channels, 2);
    EXPECT_EQ(wave.bitsPerSample, 8);
    EXPECT_EQ(wave.pcm, fourFrames);
}

TEST(WaveData, ToleratesAMissingPadByteAtTheVeryEnd)
{
    QByteArray image = pcm(1, 8000, 8, "abc");
    image.chop(1); // the pad byte of the odd data chunk
    // The size field must shrink with the image, from 40 to 39, or the image would count as cut
    // short instead.
    qToLittleEndian(quint32(image.size() - 8), image.data() + 4);
    EXPECT_EQ(parseWave(image).pcm, QByteArray("abc"));
}

TEST(WaveData, DropsAPartFrameAtTheEnd)
{
    // A frame is 4 bytes here, so 10 bytes hold two frames and the 2 bytes of "xy" are left over.
    const WaveData wave = parseWave(pcm(2, 8000, 16, fourFrames + "xy"));
    EXPECT_EQ(wave.frameCount(), 2);
    EXPECT_EQ(wave.pcm, fourFrames);
}

TEST(WaveData, IgnoresBytesAfterTheRiffForm)
{
    EXPECT_EQ(parseWave(pcm(1, 8000, 16, fourFrames) + "trailing").pcm, fourFrames);
}

struct DamagedCase {
    const char* name;
    QByteArray image;
    const char* reason; // part of the message
};

// Takes the image by value, so the shared good image stays intact for the other cases.
QByteArray withSizeField(QByteArray image, qsizetype at, quint32 size)
{
    qToLittleEndian(size, image.data() + at);
    return image;
}

QByteArray mpegWithoutFrames()
{
    return riff(chunk("fmt ", format(waveFormatMpegLayer3, 1, 11025, 0)) + chunk("data", QByteArray(600, 'z')));
}

// 52 bytes, with size fields at 4 (RIFF), 16 ("fmt ") and 40 ("data"). It must stay below
// fourFrames and above damagedCases, as these globals are initialized in order of definition.
const QByteArray good = pcm(1, 8000, 16, fourFrames);

// In the case near four gigabytes, adding the 8-byte chunk header to 0xFFFFFFF8 in 32 bits would
// wrap to 0 and hide the overrun.
const DamagedCase damagedCases[] = {
    { "empty", {}, "empty" },
    { "header_cut_short", good.first(10), "too short for a RIFF header" },
    { "not_riff", "RIFX" + good.mid(4), "not a RIFF WAVE image" },
    { "not_wave", good.first(8) + "AVI " + good.mid(12), "not a RIFF WAVE image" },
    { "riff_size_past_the_end", good.first(good.size() - 3), "cut short: 49 of 52 bytes" },
    { "riff_size_too_small", withSizeField(good, 4, 2), "RIFF size 2 is too small" },
    { "data_size_past_the_end", withSizeField(good, 40, 1000), "\"data\" chunk of 1000 bytes runs past the end" },
    { "chunk_size_near_four_gigabytes", withSizeField(good, 16, 0xFFFFFFF8u), "runs past the end" },
    { "no_fmt", riff(chunk("data", fourFrames)), "no \"fmt \" chunk" },
    { "no_data", riff(chunk("fmt ", format(1, 1, 8000, 16))), "no \"data\" chunk" },
    { "fmt_too_short", riff(chunk("fmt ", format(1, 1, 8000, 16).first(12)) + chunk("data", fourFrames)),
      "\"fmt \" chunk has only 12 bytes" },
    { "unknown_format_tag", riff(chunk("fmt ", format(0x11, 1, 8000, 4)) + chunk("data", fourFrames)),
      "format tag 0x0011 is not supported" },
    { "no_channels", pcm(0, 8000, 16, fourFrames), "0 channels" },
    { "too_many_channels", pcm(9, 8000, 16, fourFrames), "9 channels" },
    { "no_sample_rate", pcm(1, 0, 16, fourFrames), "sample rate of 0 Hz" },
    { "24_bit_samples", pcm(1, 8000, 24, fourFrames), "24-bit samples are not supported" },
    { "mpeg_without_frames", mpegWithoutFrames(), "holds no sound" },
};

class DamagedWave : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedWave, IsRejectedWithItsReason)
{
    try {
        parseWave(GetParam().image);
        FAIL() << "accepted";
    } catch (const GameError& error) {
        EXPECT_TRUE(error.message().contains(QLatin1String(GetParam().reason)))
            << error.message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(WaveData, DamagedWave, testing::ValuesIn(damagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
