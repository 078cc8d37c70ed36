#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// The ten embedded cues, in the order of the window's sound list.
struct SoundCue {
    const char* name;     // the cue's description
    const char* resource; // embedded wave image
};

// Each cue's value is its place in that list.
enum class Cue { Reset, SpiderKill, DemonLaugh, Starter, Fly1, Fly2, Fly3, Fly4, Fly5, Fly6 };

// The cue of fly n (1 to 6), which sounds when that fly wins.
constexpr Cue flyCue(int n) { return Cue(int(Cue::Fly1) + n - 1); }

const std::array<SoundCue, 10>& soundCues();
QByteArray loadCueImage(const SoundCue& cue);
