#pragma once

// The OK label's two places on the board panel: out of sight when the board
// opens, in view once Update has recorded the game.
namespace okLabelPlaces {
inline constexpr int kOutOfSight = -50;
inline constexpr int kInView = 244;
} // namespace okLabelPlaces
