/*
 * Seeds the per-thread generators that the header draws from. A shared counter hands out seeds,
 * and an epoch number tells each thread, at its next draw, that the counter has been fixed anew.
 */
#include "engine/cards/ThreadSafeRandom.h"

#include <chrono>

namespace Belot::Engine::Cards
{

namespace
{

std::atomic<std::int32_t>& SharedSeed()
{
    static std::atomic<std::int32_t> seed{
        static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now().time_since_epoch())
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

} // namespace

void ThreadSafeRandom::SetInitialSeed(int seed)
{
    // Stored before the epoch changes, so a thread that sees the new epoch also sees this seed.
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
    // Taking the current epoch keeps the next draw from replacing this seed; a later
    // SetInitialSeed still does.
    Seed(threadGenerator, seed, seedEpoch.load(std::memory_order_acquire));
}

void ThreadSafeRandom::SeedFromSharedSeed(Generator& generator)
{
    // Read before the seed is taken: if the epoch moves in between, the generator keeps the old
    // one and is seeded again at its next draw.
    const auto epoch = seedEpoch.load(std::memory_order_acquire);
    const auto previous = static_cast<std::uint32_t>(SharedSeed().fetch_add(1, std::memory_order_relaxed));
    Seed(generator, (previous + 1u) & 0x7FFFFFFFu, epoch);
}

void ThreadSafeRandom::Seed(Generator& generator, std::uint64_t seed, std::uint32_t epoch)
{
    // Mixed first, so that neighbouring seeds start far apart.
    generator.state = SplitMix(seed);
    generator.epoch = epoch;
}

} // namespace Belot::Engine::Cards
