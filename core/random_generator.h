#pragma once

#include <cstdint>

class SystemClock;

// The program's one random generator: a 32-bit linear congruential state.
extern uint32_t RandomState;

// A whole number in 0..n - 1 (n at least 1).
int32_t RandomBelow(int32_t n);
// The state becomes the milliseconds elapsed since midnight UTC.
void SeedFromClock(const SystemClock& clock);
// Mixes the process id, the state and the tick count into a new state.
void MixSeed(const SystemClock& clock);
