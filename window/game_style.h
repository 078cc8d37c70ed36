#pragma once

// The game's style: Qt's own, with the hint delay that start-up sets and
// group boxes framed as the Windows toolkit frames them.
// Installed once for the whole program, before the first control is made,
// so that no control has to be polished twice.
void useGameStyle();

// Sets how long the pointer must rest on a control before its hint shows.
void setHintDelay(int milliseconds);
