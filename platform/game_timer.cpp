#include "platform/game_timer.h"

GameTimer::GameTimer(int requestedIntervalMs, QObject* parent)
    : QTimer(parent), requested(requestedIntervalMs)
{
    const int steps = (requestedIntervalMs + kTimerGranularityMs - 1) / kTimerGranularityMs;
    setInterval(std::max(1, steps) * kTimerGranularityMs);
    setTimerType(Qt::PreciseTimer);
}
