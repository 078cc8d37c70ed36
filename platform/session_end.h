#pragma once

class QWidget;

// The end of the desktop session (SIGTERM, SIGHUP) or Ctrl+C closes the game
// as its close box does, so the game's lists are written, also when it comes
// before the window exists. A second signal ends the process at once.

// The program's first step: from here on such a signal is noted, not fatal.
void catchSessionEnd();
// Once the application exists: the signal closes the message box that is
// open, and from then on no box is shown.
void watchSessionEnd();
// The signal closes `window` too, or, when it came before, the window is
// never shown (see sessionEnding).
void closeOnSessionEnd(QWidget& window);
// Whether such a signal has come.
bool sessionEnding();
