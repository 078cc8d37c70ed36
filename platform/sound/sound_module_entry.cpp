// The sound module's one entry: the game loads this shared object with its
// first sound (platform/sound_module.h) and takes its player from here.
#include "platform/sound/wave_sound_player.h"

extern "C" Q_DECL_EXPORT SoundPlayer* tollivaneMakeSoundPlayer()
{
    return new WaveSoundPlayer;
}
