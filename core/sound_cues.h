#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>

// The ten embedded cues; each cue's value is its place in the window's
// sound list.
enum class Cue { Reset, SpiderKill, DemonLaugh, Starter, Fly1, Fly2, Fly3, Fly4, Fly5, Fly6 };
inline constexpr std::size_t kCueCount = std::size_t(Cue::Fly6) + 1;

struct SoundCue {
    Cue cue;              // the cue this entry is, at the cue's place
    const char* name;     // the cue's description
    const char* resource; // embedded wave image
};

// The cue of fly n (1 to 6), which sounds when that fly wins.
constexpr Cue flyCue(int n) { return Cue(int(Cue::Fly1) + n - 1); }

// The cues in the order of the window's sound list.
const std::array<SoundCue, kCueCount>& soundCues();
QByteArray loadCueImage(const SoundCue& cue);
