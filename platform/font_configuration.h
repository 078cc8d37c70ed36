#pragma once

#include <future>

// Reading the machine's font configuration is the longest single step of
// start-up, and the window's first text would wait for it. Begun on a thread
// of its own before Qt connects to the display, it is done, or nearly, by
// the time the window is built; wait for it before building the window so
// that the configuration is not read twice.
std::future<void> startReadingFontConfiguration();
