#include "core/sound_cues.h"
#include "platform/install_layout.h"
#include "platform/sound_module.h"

#include <QByteArray>
#include <QDir>
#include <QResource>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

const QString builtModule = QStringLiteral(TOLLIVANE_BINARY_DIR "/tollivane-sound.so");

// The module is looked for in order and loaded once, with the first sound.
TEST(SoundModulePlayer, LoadsTheFirstModuleFoundAndPlaysThroughIt)
{
    SoundModulePlayer player({ QStringLiteral("/nonexistent/tollivane-sound.so"), builtModule });
    CaptureStderr();
    (void)player.hasOutputDevice(); // true or false, as this machine has a sound server
    for (const SoundCue& cue : soundCues())
        player.playImage(loadCueImage(cue));
    player.playFile(kDrumRollFile, QDir::currentPath());
    const std::string said = GetCapturedStderr(); // Qt may say there is no sound server
    EXPECT_EQ(said.find("Tollivane: no sound"), std::string::npos) << said;
}

TEST(SoundModulePlayer, WithoutTheModuleEverySoundIsSilentAndOneLineSaysWhy)
{
    SoundModulePlayer player({ QStringLiteral("/nonexistent/tollivane-sound.so") });
    CaptureStderr();
    EXPECT_FALSE(player.hasOutputDevice());
    player.playImage(loadCueImage(soundCues().front()));
    player.playFile(kDrumRollFile, QDir::currentPath());
    const std::string said = GetCapturedStderr();
    EXPECT_EQ(said.rfind("Tollivane: no sound: ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// The cues are read in place from the program's pages, not copied.
TEST(SoundCues, AreViewsOfTheEmbeddedData)
{
    for (const SoundCue& cue : soundCues()) {
        const QResource resource(QString::fromLatin1(cue.resource));
        EXPECT_EQ(loadCueImage(cue).constData(), reinterpret_cast<const char*>(resource.data())) << cue.name;
    }
}

} // namespace
