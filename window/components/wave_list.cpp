/*
 * Plays a held sound by index, ignoring an index outside the list.
 */
#include "window/components/wave_list.h"

#include "platform/sound_player.h"

void TLMDWaveList::play(int index, SoundPlayer& player) const
{
    if (index < 0 || index >= count() || items[index].image.isEmpty())
        return;
    player.playImage(items[index].image);
}
