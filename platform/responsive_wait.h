#pragma once

#include <chrono>
#include <functional>

class QWidget;

// Waits up to `limit` for work done by another process or thread, with the
// window's event loop running: the window repaints and can be closed, while
// the mouse and the keyboard reach nothing inside `busy` (the game's own
// controls), so no handler of the game runs meanwhile. `waitFor(ms)` waits
// up to ms milliseconds and says whether the work is done. Should the
// program be asked to quit meanwhile, the window is gone and the rest of
// the time is waited here. Returns whether the work was done in time.
bool waitResponsively(QWidget* busy, std::chrono::milliseconds limit, const std::function<bool(int ms)>& waitFor);
