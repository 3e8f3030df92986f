#pragma once

#include <atomic>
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
    // Inline because a deal draws some seventy times.
    static int Next(int minValue, int maxValue)
    {
        if (maxValue <= minValue)
        {
            return minValue;
        }
        auto& generator = CurrentGenerator();
        return InRange(generator.state, minValue, maxValue);
    }

    // Fixes the shared seed. Every thread, this one included, seeds a new generator from it at its
    // next draw, in the order in which the threads draw.
    static void SetInitialSeed(int seed);

    // Restarts the calling thread's generator from a seed of its own; other threads are untouched.
    static void ReseedCurrentThread(std::uint64_t seed);

    // A run of draws in a tight loop, such as a shuffle: the calling thread's generator is taken
    // when the run starts (seeded first if it has to be) and handed back when it ends, so that the
    // draws in between stay in registers. The run draws exactly the numbers that the same calls of
    // Next would; nothing else may draw on this thread while a run lives.
    class Run
    {
    public:
        Run() : state(CurrentGenerator().state) {}
        ~Run() { threadGenerator.state = state; }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        // As ThreadSafeRandom::Next.
        int Next(int minValue, int maxValue)
        {
            return maxValue <= minValue ? minValue : InRange(state, minValue, maxValue);
        }

    private:
        std::uint64_t state;
    };

private:
    // wyrand: one word of state, an addition and a 64 × 64-bit multiplication per draw, and far
    // better statistics than a card game needs. `epoch` is the shared-seed epoch the generator was
    // seeded in; 0 means never seeded.
    struct Generator
    {
        std::uint64_t state;
        std::uint32_t epoch;
    };
    __extension__ using Wide = unsigned __int128;

    // The calling thread's generator, seeded from the shared seed when the shared seed has been
    // fixed since it was seeded (or it never was).
    static Generator& CurrentGenerator()
    {
        auto& generator = threadGenerator;
        if (generator.epoch != seedEpoch.load(std::memory_order_acquire)) [[unlikely]]
        {
            SeedFromSharedSeed(generator);
        }
        return generator;
    }

    static std::uint64_t NextBits(std::uint64_t& state)
    {
        state += 0xA0761D6478BD642Full;
        const Wide product = static_cast<Wide>(state) * (state ^ 0xE7037ED1A0B428DBull);
        return static_cast<std::uint64_t>(product >> 64) ^ static_cast<std::uint64_t>(product);
    }

    // minValue <= result < maxValue, for maxValue > minValue.
    static int InRange(std::uint64_t& state, int minValue, int maxValue)
    {
        const auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxValue) - minValue);
        return static_cast<int>(static_cast<std::int64_t>(minValue) + Below(state, range));
    }

    // Lemire's multiply-and-shift draw in [0, range), rejecting the few values that would bias it.
    static std::uint32_t Below(std::uint64_t& state, std::uint32_t range)
    {
        auto product = (NextBits(state) >> 32) * range;
        auto low = static_cast<std::uint32_t>(product);
        if (low < range) [[unlikely]]
        {
            const std::uint32_t threshold = (0u - range) % range;
            while (low < threshold)
            {
                product = (NextBits(state) >> 32) * range;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> 32);
    }

    static void SeedFromSharedSeed(Generator& generator);
    static void Seed(Generator& generator, std::uint64_t seed, std::uint32_t epoch);

    // Plain data with a constant initialiser, so a draw reads it without any construction guard.
    static inline thread_local Generator threadGenerator{};
    static inline std::atomic<std::uint32_t> seedEpoch{1};
};

} // namespace Belot::Engine::Cards
