#pragma once

class QWidget;

// The end of the desktop session (SIGTERM, SIGHUP) or Ctrl+C closes the
// window as its close box does, so the game's lists are written. A second
// signal ends the process at once.
void closeOnSessionEnd(QWidget& window);
