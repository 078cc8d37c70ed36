#pragma once

#include <array>

// Where things stand on the wall and how far the flies move, in client
// pixels of the window.
namespace geometry {
inline constexpr int kClientWidth = 896;
inline constexpr int kClientHeight = 688;
// The wall spans the client's width below the top bar.
inline constexpr int kWallTop = 54;
inline constexpr int kWallHeight = 539;
inline constexpr std::array<int, 7> kFlyColumns { 0, 76, 220, 356, 496, 636, 780 };   // [1..6]
inline constexpr std::array<int, 7> kSpiderColumns { 0, 52, 196, 332, 472, 612, 756 }; // [1..6]
inline constexpr int kFlyLayoutTop = 564; // where the window opens with the flies
inline constexpr int kFlyStartTop = 568;  // where Reset leaves them
inline constexpr int kWinningLine = 38;   // a fly whose top is above this has won
inline constexpr int kParkedLeft = 900;   // an eaten fly waits out of sight
inline constexpr int kParkedTop = 900;
inline constexpr int kSpiderStartTop = 64;
inline constexpr int kSpiderOffWall = 1150; // a spider that threatens no fly
inline constexpr int kSpiderStep = 10;
inline constexpr int kSpiderBottom = 540;
inline constexpr int kSpiderReachShort = 30; // the legs reach 30 px short of its bottom edge
inline constexpr int kTitleRaceAngle = 38;
inline constexpr int kTitleRestAngle = 330;
} // namespace geometry

// How far a fly may climb in one race tick, by the speed chosen in the
// configuration panel; start-up's step stands until the first Start.
namespace flySteps {
inline constexpr int kStartup = 8;
inline constexpr int kSlow = 19;
inline constexpr int kMedium = 26;
inline constexpr int kFast = 34;
} // namespace flySteps
