#pragma once

// The stakes and the points of a new game.
namespace stakes {
inline constexpr int kStartPoints = 10000;
inline constexpr int kWin = 1000;
inline constexpr int kLose = 100;
inline constexpr int kSpiderWin = 2000;
inline constexpr int kSpiderLose = 200;
inline constexpr int kBonus = 3000;
} // namespace stakes
