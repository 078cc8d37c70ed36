#pragma once

#include <array>

// Where things stand on the wall, in client pixels of the window.
namespace geometry {
inline constexpr int kClientWidth = 896;
inline constexpr int kClientHeight = 688;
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
// The OK label's two places on the board panel: out of sight when the board
// opens, in view once Update has recorded the game.
inline constexpr int kOkLabelOutOfSight = -50;
inline constexpr int kOkLabelInView = 244;
} // namespace geometry

// How far a fly may climb in one race tick, by the speed chosen in the
// configuration panel; start-up's step stands until the first Start.
namespace flySteps {
inline constexpr int kStartup = 8;
inline constexpr int kSlow = 19;
inline constexpr int kMedium = 26;
inline constexpr int kFast = 34;
} // namespace flySteps

// The stakes and the points of a new game.
namespace stakes {
inline constexpr int kStartPoints = 10000;
inline constexpr int kWin = 1000;
inline constexpr int kLose = 100;
inline constexpr int kSpiderWin = 2000;
inline constexpr int kSpiderLose = 200;
inline constexpr int kBonus = 3000;
inline constexpr int kMaxRaceNumber = 100;
} // namespace stakes
