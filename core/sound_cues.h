#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// The ten embedded cues, in the order of the window's sound list.
struct SoundCue {
    const char* name;     // the cue's description
    const char* resource; // embedded wave image
};

inline constexpr int kCueReset = 0;
inline constexpr int kCueSpiderKill = 1;
inline constexpr int kCueDemonLaugh = 2;
inline constexpr int kCueStarter = 3; // "Fly1".."Fly6" follow: fly n's cue is kCueStarter + n

const std::array<SoundCue, 10>& soundCues();
QByteArray loadCueImage(const SoundCue& cue);

// The drum roll is played from a file, not from the sound list.
inline const QString kDrumRollFile = QStringLiteral("drumroll.wav");
