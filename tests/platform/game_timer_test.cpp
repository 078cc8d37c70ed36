// Timers tick no faster than the platform's granularity.
#include "platform/game_timer.h"

#include <gtest/gtest.h>

namespace {

struct IntervalCase {
    int requested;
    int interval;
};

class TimerInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(TimerInterval, RequestOrGranularityWhicheverIsLonger)
{
    GameTimer timer(GetParam().requested);
    EXPECT_EQ(timer.interval(), GetParam().interval);
    EXPECT_EQ(timer.requestedInterval(), GetParam().requested);
    EXPECT_FALSE(timer.isActive());
}

INSTANTIATE_TEST_SUITE_P(Requests, TimerInterval, ::testing::Values(
    IntervalCase { 5, kTimerGranularityMs },  // the race and spider timers
    IntervalCase { kTimerGranularityMs, kTimerGranularityMs },
    IntervalCase { kTimerGranularityMs + 1, kTimerGranularityMs + 1 },
    IntervalCase { 50, 50 },                  // the help box's scrolling
    IntervalCase { 1000, 1000 }));

} // namespace
