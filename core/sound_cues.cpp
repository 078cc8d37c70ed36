#include "core/sound_cues.h"

#include "platform/sound_player.h"
#include "window/components/wave_list.h"
#include "window/main_form.h"

#include <QResource>
#include <QRadioButton>

namespace {

constexpr std::array<SoundCue, kCueCount> kSoundCues { {
    { Cue::Reset, "Reset", ":/assets/reset.wav" },
    { Cue::SpiderKill, "SpiderKill", ":/assets/spiderkill.wav" },
    { Cue::DemonLaugh, "Demon Laugh", ":/assets/demonlaugh.wav" },
    { Cue::Starter, "Starter", ":/assets/starter.wav" },
    { Cue::Fly1, "Fly1", ":/assets/fly1.wav" },
    { Cue::Fly2, "Fly2", ":/assets/fly2.wav" },
    { Cue::Fly3, "Fly3", ":/assets/fly3.wav" },
    { Cue::Fly4, "Fly4", ":/assets/fly4.wav" },
    { Cue::Fly5, "Fly5", ":/assets/fly5.wav" },
    { Cue::Fly6, "Fly6", ":/assets/fly6.wav" },
} };

// A cue plays the sound list's entry at its value, so each entry must sit
// at its own cue's place.
constexpr bool everyCueAtItsPlace()
{
    for (std::size_t place = 0; place < kSoundCues.size(); ++place)
        if (kSoundCues[place].cue != Cue(place))
            return false;
    return true;
}
static_assert(everyCueAtItsPlace(), "the cue table is out of step with enum Cue");

} // namespace

const std::array<SoundCue, kCueCount>& soundCues()
{
    return kSoundCues;
}

QByteArray loadCueImage(const SoundCue& cue)
{
    // The assets are embedded uncompressed, so this is a view of the
    // program's own pages, read from disk only when the cue first plays.
    // A cue without data plays nothing.
    return QResource(QString::fromLatin1(cue.resource)).uncompressedData();
}

void TMainForm::PlayCue(Cue cue)
{
    if (!sounds->isChecked() || !sys.sound.hasOutputDevice())
        return;
    mfwav->play(int(cue), sys.sound);
}
