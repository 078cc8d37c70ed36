#include "core/sound_cues.h"
#include "platform/game_error.h"
#include "platform/install_layout.h"
#include "platform/sound/wave_data.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <string>

namespace {

// The cue table of the game: every embedded image has exactly this size.
struct CueFacts {
    int index;
    const char* name;
    const char* resource;
    qsizetype bytes;
    int formatTag;
    int channels;
    int sampleRate;
    int bitsPerSample; // as played
    double seconds;    // to the hundredth
};

const CueFacts cueTable[] = {
    { 0, "Reset", ":/assets/reset.wav", 25918, waveFormatPcm, 2, 22050, 16, 0.27 },
    { 1, "SpiderKill", ":/assets/spiderkill.wav", 26624, waveFormatPcm, 1, 22050, 16, 0.51 },
    { 2, "Demon Laugh", ":/assets/demonlaugh.wav", 16710, waveFormatMpegLayer3, 1, 11025, 16, 6.5 },
    { 3, "Starter", ":/assets/starter.wav", 86720, waveFormatPcm, 2, 22050, 8, 1.97 },
    { 4, "Fly1", ":/assets/fly1.wav", 117858, waveFormatPcm, 1, 44100, 16, 1.34 },
    { 5, "Fly2", ":/assets/fly2.wav", 110926, waveFormatPcm, 1, 44100, 16, 1.26 },
    { 6, "Fly3", ":/assets/fly3.wav", 121324, waveFormatPcm, 1, 44100, 16, 1.38 },
    { 7, "Fly4", ":/assets/fly4.wav", 121192, waveFormatPcm, 1, 44100, 16, 1.37 },
    { 8, "Fly5", ":/assets/fly5.wav", 115418, waveFormatPcm, 1, 44100, 16, 1.31 },
    { 9, "Fly6", ":/assets/fly6.wav", 120614, waveFormatPcm, 1, 44100, 16, 1.37 },
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EmbeddedCue : public testing::TestWithParam<CueFacts> {};

TEST_P(EmbeddedCue, IsListedUnderItsNameAndHasItsExactSize)
{
    const CueFacts& cue = GetParam();
    const SoundCue& listed = soundCues().at(cue.index);
    EXPECT_STREQ(listed.name, cue.name);
    EXPECT_STREQ(listed.resource, cue.resource);
    EXPECT_EQ(loadCueImage(listed).size(), cue.bytes);
}

TEST_P(EmbeddedCue, ParsesToItsFormatAndLength)
{
    const CueFacts& cue = GetParam();
    const WaveData wave = parseWave(loadCueImage(soundCues().at(cue.index)));
    EXPECT_EQ(wave.formatTag, cue.formatTag);
    EXPECT_EQ(wave.channels, cue.channels);
    EXPECT_EQ(wave.sampleRate, cue.sampleRate);
    EXPECT_EQ(wave.bitsPerSample, cue.bitsPerSample);
    // the table gives lengths to the hundredth; the MPEG decoder drops the
    // encoder's delay and padding, so the laugh is exact too
    EXPECT_NEAR(wave.seconds(), cue.seconds, 0.005);
}

// One sample as a fraction of full scale.
double sampleAt(const WaveData& wave, qsizetype index)
{
    if (wave.bitsPerSample == 8)
        return (quint8(wave.pcm[index]) - 128) / 128.0;
    return qFromLittleEndian<qint16>(wave.pcm.constData() + 2 * index) / 32768.0;
}

TEST_P(EmbeddedCue, IsLoudAndNeitherStartsNorEndsWithAClick)
{
    const WaveData wave = parseWave(loadCueImage(soundCues().at(GetParam().index)));
    const qsizetype samples = wave.frameCount() * wave.channels;
    ASSERT_GT(samples, 0);
    double peak = 0;
    for (qsizetype i = 0; i < samples; ++i)
        peak = qMax(peak, qAbs(sampleAt(wave, i)));
    EXPECT_GT(peak, 0.5);
    for (int channel = 0; channel < wave.channels; ++channel) {
        EXPECT_LT(qAbs(sampleAt(wave, channel)), 0.02);
        EXPECT_LT(qAbs(sampleAt(wave, samples - wave.channels + channel)), 0.02);
    }
}

std::string testName(const testing::TestParamInfo<CueFacts>& info)
{
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
}

INSTANTIATE_TEST_SUITE_P(SoundAssets, EmbeddedCue, testing::ValuesIn(cueTable), testName);

TEST(SoundAssets, ListsTheTenCuesInTheTableOrder)
{
    ASSERT_EQ(soundCues().size(), std::size(cueTable));
}

TEST(SoundAssets, DrumRollIsAPlayableWaveFileUnderItsGameName)
{
    EXPECT_EQ(kDrumRollFile, QStringLiteral("drumroll.wav"));
    const QByteArray image = fileBytes(QStringLiteral(TOLLIVANE_SOURCE_DIR "/assets/") + kDrumRollFile);
    ASSERT_FALSE(image.isEmpty());
    const WaveData wave = parseWave(image);
    EXPECT_EQ(wave.formatTag, waveFormatPcm);
    EXPECT_GT(wave.seconds(), 2.0);
    // It is installed beside the game, not carried in the program.
    EXPECT_TRUE(fileBytes(QStringLiteral(":/assets/") + kDrumRollFile).isEmpty());
}

// Damage anywhere in the MPEG frames must end in sound that an output device
// can take, no longer than the cue's frames could hold, or in a GameError
// that says what is wrong; never in a crash (the sanitizer builds watch the
// memory).
TEST(SoundAssets, DamagedMpegFramesGiveSoundOrAReasonNeverACrash)
{
    const QByteArray laugh = loadCueImage(soundCues().at(std::size_t(Cue::DemonLaugh)));
    const WaveData whole = parseWave(laugh);
    int decoded = 0, refused = 0;
    for (qsizetype at = 80; at < laugh.size(); at += 97) {
        QByteArray damaged = laugh;
        for (qsizetype i = at; i < qMin(at + 40, damaged.size()); ++i)
            damaged[i] = char(damaged[i] ^ (i * 37));
        try {
            const WaveData wave = parseWave(damaged);
            ++decoded;
            EXPECT_EQ(wave.formatTag, waveFormatMpegLayer3) << "damage at " << at;
            EXPECT_EQ(wave.bitsPerSample, 16) << "damage at " << at;
            EXPECT_TRUE(wave.channels == 1 || wave.channels == 2) << "damage at " << at;
            EXPECT_GT(wave.sampleRate, 0) << "damage at " << at;
            EXPECT_EQ(wave.pcm.size() % (wave.channels * 2), 0) << "damage at " << at;
            // Damaged headers may split the data into more, shorter frames,
            // but never into more sound than twice the cue's.
            EXPECT_LE(wave.pcm.size(), 2 * whole.pcm.size()) << "damage at " << at;
        } catch (const GameError& e) {
            ++refused;
            EXPECT_FALSE(e.message().isEmpty()) << "damage at " << at;
        }
    }
    EXPECT_GT(decoded, 0) << "no damage left sound to decode: the sweep misses the frames";
}

} // namespace
