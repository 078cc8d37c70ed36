#pragma once

#include <QTimer>

// The platform delivers timer ticks no faster than this. The game's 5 ms race
// and spider timers tick at this pace, which makes a race at Medium speed last
// about 1.3 s (Slow about 1.9 s, Fast about 1.0 s).
inline constexpr int kTimerGranularityMs = 35;

// A timer as the game asks for it: an interval, then start and stop. The tick
// comes at the requested interval, or at the platform's granularity when the
// request is shorter than that.
class GameTimer : public QTimer {
    Q_OBJECT
public:
    explicit GameTimer(int requestedIntervalMs, QObject* parent = nullptr);
    int requestedInterval() const { return requested; }

private:
    int requested;
};
