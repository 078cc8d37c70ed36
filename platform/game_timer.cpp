/*
 * Runs a 5 ms request at 35 ms, while requestedInterval() still says 5.
 */
#include "platform/game_timer.h"

#include <algorithm>

GameTimer::GameTimer(int requestedIntervalMs, QObject* parent)
    : QTimer(parent), requested(requestedIntervalMs)
{
    setInterval(std::max(requestedIntervalMs, kTimerGranularityMs));
    setTimerType(Qt::PreciseTimer);
}
