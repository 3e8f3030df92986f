#include "engine/cards/ThreadSafeRandom.h"

#include <atomic>
#include <chrono>

namespace Belot::Engine::Cards
{

namespace
{

// xoshiro256**: four 64-bit words of state, a few instructions per draw, and far better
// statistics than a card game needs.
struct Generator
{
    std::uint64_t state[4];
    // The shared-seed epoch this generator was seeded in; 0 means not seeded yet.
    std::uint32_t epoch;
};

// Plain data, so the thread-local needs no construction guard on the path of every draw.
thread_local Generator threadGenerator{};

std::atomic<std::uint32_t> seedEpoch{1};

std::atomic<std::int32_t>& SharedSeed()
{
    static std::atomic<std::int32_t> seed{static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count())};
    return seed;
}

std::uint64_t SplitMix(std::uint64_t& value)
{
    std::uint64_t z = (value += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Seed(Generator& generator, std::uint64_t seed, std::uint32_t epoch)
{
    for (auto& word : generator.state)
    {
        word = SplitMix(seed);
    }
    generator.epoch = epoch;
}

constexpr std::uint64_t RotateLeft(std::uint64_t value, int shift) { return (value << shift) | (value >> (64 - shift)); }

std::uint64_t NextBits(Generator& generator)
{
    auto& s = generator.state;
    const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 45);
    return result;
}

Generator& CurrentGenerator()
{
    auto& generator = threadGenerator;
    const auto epoch = seedEpoch.load(std::memory_order_acquire);
    if (generator.epoch != epoch)
    {
        const auto previous = static_cast<std::uint32_t>(SharedSeed().fetch_add(1, std::memory_order_relaxed));
        Seed(generator, (previous + 1u) & 0x7FFFFFFFu, epoch);
    }
    return generator;
}

} // namespace

int ThreadSafeRandom::Next(int minValue, int maxValue)
{
    if (maxValue <= minValue)
    {
        return minValue;
    }
    auto& generator = CurrentGenerator();
    const auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxValue) - minValue);
    // Lemire's multiply-and-shift draw, with rejection of the few values that would bias it.
    auto product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(NextBits(generator) >> 32)) * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range)
    {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold)
        {
            product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(NextBits(generator) >> 32)) * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minValue) + static_cast<std::int64_t>(product >> 32));
}

void ThreadSafeRandom::SetInitialSeed(int seed)
{
    SharedSeed().store(seed, std::memory_order_relaxed);
    // An epoch never reaches 0, which marks a generator that was never seeded.
    auto epoch = seedEpoch.load(std::memory_order_relaxed);
    std::uint32_t next;
    do
    {
        next = epoch + 1 == 0 ? 1 : epoch + 1;
    } while (!seedEpoch.compare_exchange_weak(epoch, next, std::memory_order_acq_rel));
}

void ThreadSafeRandom::ReseedCurrentThread(std::uint64_t seed)
{
    Seed(threadGenerator, seed, seedEpoch.load(std::memory_order_acquire));
}

} // namespace Belot::Engine::Cards
