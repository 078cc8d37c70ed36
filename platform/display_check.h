#pragma once

// Whether the window system Qt is about to use can be reached: an X server at
// $DISPLAY or a Wayland compositor at $WAYLAND_DISPLAY, as QT_QPA_PLATFORM
// chooses (both when it chooses neither). Platforms that need no display
// server (offscreen, minimal, vnc, ...) always can. Asked before the
// application object is made, because Qt aborts the program when it cannot
// open its display.
bool canOpenDisplay();
