#pragma once

#include <QTimer>

// The platform delivers timer ticks no faster than this. A 5 ms timer of the
// game ticks at this pace, which makes a race last a second or two.
inline constexpr int kTimerGranularityMs = 35;

// A timer as the game asks for it: an interval, then start and stop. The tick
// comes at the requested interval rounded up to the platform's granularity.
class GameTimer : public QTimer {
    Q_OBJECT
public:
    explicit GameTimer(int requestedIntervalMs, QObject* parent = nullptr);
    int requestedInterval() const { return requested; }

private:
    int requested;
};
