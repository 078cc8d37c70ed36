/*
 * Draws numbers from one shared state that every draw advances; the two clock functions only
 * reseed it.
 */
#include "core/random_generator.h"

#include "platform/system_clock.h"

uint32_t RandomState = 0;

int32_t RandomBelow(int32_t n)
{
    RandomState = RandomState * 134775813u + 1u;
    // Scales the state to 0..n - 1 through the upper half of the product: state 0x80000000 with n
    // = 6 gives 3.
    return static_cast<int32_t>((uint64_t(RandomState) * uint32_t(n)) >> 32);
}

void SeedFromClock(const SystemClock& clock)
{
    const TimeOfDay t = clock.utcTimeOfDay();
    RandomState = ((uint32_t(t.hour) * 60u + uint32_t(t.minute)) * 60u + uint32_t(t.second)) * 1000u
        + uint32_t(t.millisecond);
}

void MixSeed(const SystemClock& clock)
{
    RandomState = (clock.processId() | (RandomState << 8)) ^ clock.tickCount();
}
