// The generator's values for known states, worked out by hand from its
// formulas: state := state * 134775813 + 1 (mod 2^32), result := the upper
// 32 bits of state * n.
#include "common/fake_platform.h"
#include "core/random_generator.h"

#include <gtest/gtest.h>

namespace {

// One draw: the state before it, the bound n, and the two things it must yield, the result and the
// state left behind.
struct BelowCase {
    uint32_t before;
    int32_t n;
    int32_t result;
    uint32_t after;
};

class RandomBelowTest : public ::testing::TestWithParam<BelowCase> {};

TEST_P(RandomBelowTest, StepsTheStateAndScalesItsUpperBits)
{
    const BelowCase c = GetParam();
    RandomState = c.before;
    EXPECT_EQ(RandomBelow(c.n), c.result);
    EXPECT_EQ(RandomState, c.after);
}

// The last case needs the full unsigned 64-bit product: 0x80000001 * 0x7FFFFFFF is 2^62 - 1, whose
// upper half is 2^30 - 1. Cutting the product to 32 bits before the shift would lose it.
INSTANTIATE_TEST_SUITE_P(KnownStates, RandomBelowTest, ::testing::Values(
    BelowCase { 0, 26, 0, 1 },                                 // 1 * 26 < 2^32
    BelowCase { 1, 100, 3, 134775814 },                        // 13477581400 / 2^32 = 3.14
    BelowCase { 0xFFFFFFFFu, 11, 10, 4160191484u },            // -134775813 + 1, the top draw
    BelowCase { 45296789, 3, 1, 2099557098u },                 // 12:34:56.789 seeded
    BelowCase { 123456789, 1, 0, 2335298922u },                // n = 1 always gives 0
    BelowCase { 0x80000000u, 0x7FFFFFFF, 0x3FFFFFFF, 0x80000001u } // (2^31+1)(2^31-1) >> 32
));

// The added 1 moves the generator on from state 0: the states run 0, 1, 134775814 and so on, and
// the first two draws, 26 / 2^32 and about 0.82, both round down to 0.
TEST(RandomBelow, SixDrawsFromStateZero)
{
    RandomState = 0;
    std::vector<int32_t> draws;
    for (int i = 0; i < 6; ++i)
        draws.push_back(RandomBelow(26));
    EXPECT_EQ(draws, (std::vector<int32_t> { 0, 0, 22, 5, 7, 17 }));
    EXPECT_EQ(RandomState, 2884733762u);
}

struct ClockCase {
    TimeOfDay time;
    uint32_t state;
};

class SeedFromClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(SeedFromClockTest, MillisecondsSinceMidnight)
{
    FakeClock clock;
    clock.time = GetParam().time;
    // No case expects this value, so the seed must replace the old state. Without it, the midnight
    // case, whose seed is 0, could pass on a state that was 0 already.
    RandomState = 0xDEADBEEF;
    SeedFromClock(clock);
    EXPECT_EQ(RandomState, GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(TimesOfDay, SeedFromClockTest, ::testing::Values(
    ClockCase { { 0, 0, 0, 0 }, 0 },
    ClockCase { { 0, 0, 1, 1 }, 1001 },
    ClockCase { { 12, 34, 56, 789 }, 45296789 },
    ClockCase { { 23, 59, 59, 999 }, 86399999 }
));

struct MixCase {
    uint32_t pid;
    uint32_t before;
    uint32_t ticks;
    uint32_t after;
};

class MixSeedTest : public ::testing::TestWithParam<MixCase> {};

// The result is ((state << 8) | pid) ^ ticks in 32 bits. In the last case bit 31 is set in both
// the pid and the shifted state, which tells an OR (0xFFFFFF01) from an addition (0x7FFFFF01).
TEST_P(MixSeedTest, ProcessIdOrShiftedStateXorTicks)
{
    const MixCase c = GetParam();
    FakeClock clock;
    clock.pid = c.pid;
    clock.ticks = c.ticks;
    RandomState = c.before;
    MixSeed(clock);
    EXPECT_EQ(RandomState, c.after);
}

INSTANTIATE_TEST_SUITE_P(KnownStates, MixSeedTest, ::testing::Values(
    MixCase { 0, 0, 0, 0 },
    MixCase { 4242, 0x12345678u, 1000, 0x34567B7Au },       // 0x34567800 | 0x1092, then ^ 0x3E8
    MixCase { 0xFF, 0xFF000001u, 0xFFFFFFFFu, 0xFFFFFE00u }, // top byte falls away; 0x1FF ^ ~0
    MixCase { 0x80000001u, 0xFFFFFFFFu, 0x0F0F0F0Fu, 0xF0F0F00Eu } // pid bits meet shifted ones
));

} // namespace
