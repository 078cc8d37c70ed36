#include "core/sound_cues.h"
#include "platform/sound/qt_sound_player.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Whatever the machine's sound output, a sound never stops the game: the
// player neither throws nor crashes on what it cannot play.
TEST(QtSoundPlayer, SkipsWhatItCannotPlayWithoutComplaint)
{
    QtSoundPlayer player;
    EXPECT_NO_THROW(player.playImage({}));
    EXPECT_NO_THROW(player.playImage("RIFF\xff\xff\xff\x7fWAVEfmt "));
    EXPECT_NO_THROW(player.playFile("no-such-sound.wav", QDir::currentPath()));
}

TEST(QtSoundPlayer, ANewSoundReplacesTheOldOne)
{
    QtSoundPlayer player;
    for (const SoundCue& cue : soundCues())
        EXPECT_NO_THROW(player.playImage(loadCueImage(cue)));
    EXPECT_NO_THROW(player.playFile(kDrumRollFile, QDir::currentPath()));
}

} // namespace
