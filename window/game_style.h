#pragma once

// The game's style: Qt's own, with the hint delay that the window sets, group
// boxes framed and captioned as the Windows toolkit does it, and the
// captions of disabled radio buttons and check boxes embossed; and its default
// fonts, the small Arial of Windows' dialogs for whatever has none of its own
// (message boxes, menus) and the face of the game's boxes for its boxes.
// Set once for the whole program, before the first control is made, so
// that no control is polished twice and no other face is loaded.
void useGameLook();

// Sets how long the pointer must rest on a control before its hint shows.
void setHintDelay(int milliseconds);
