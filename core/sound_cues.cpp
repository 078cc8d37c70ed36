#include "core/sound_cues.h"

#include "platform/sound_player.h"
#include "window/components/wave_list.h"
#include "window/main_form.h"

#include <QResource>
#include <QRadioButton>

const std::array<SoundCue, 10>& soundCues()
{
    static const std::array<SoundCue, 10> cues { {
        { "Reset", ":/assets/reset.wav" },
        { "SpiderKill", ":/assets/spiderkill.wav" },
        { "Demon Laugh", ":/assets/demonlaugh.wav" },
        { "Starter", ":/assets/starter.wav" },
        { "Fly1", ":/assets/fly1.wav" },
        { "Fly2", ":/assets/fly2.wav" },
        { "Fly3", ":/assets/fly3.wav" },
        { "Fly4", ":/assets/fly4.wav" },
        { "Fly5", ":/assets/fly5.wav" },
        { "Fly6", ":/assets/fly6.wav" },
    } };
    return cues;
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
