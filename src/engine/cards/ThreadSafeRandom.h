#pragma once

#include <cstdint>

namespace Belot::Engine::Cards
{

// The random source of shuffles and random choices: one generator per thread, so that threads
// never share or lock a generator. A thread's generator is seeded on its first draw from a shared
// seed that is incremented atomically for each new generator and masked with 0x7FFFFFFF; the shared
// seed starts at the monotonic millisecond tick count. A caller can fix the shared seed, or reseed
// its own thread's generator, to deal the same games again.
class ThreadSafeRandom
{
public:
    // A uniformly drawn integer with minValue <= result < maxValue; minValue when maxValue <= minValue.
    static int Next(int minValue, int maxValue);

    // Fixes the shared seed. Every thread, this one included, seeds a new generator from it at its
    // next draw, in the order in which the threads draw.
    static void SetInitialSeed(int seed);

    // Restarts the calling thread's generator from a seed of its own; other threads are untouched.
    static void ReseedCurrentThread(std::uint64_t seed);
};

} // namespace Belot::Engine::Cards
