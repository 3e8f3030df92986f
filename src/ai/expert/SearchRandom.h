#pragma once

#include <cstdint>

namespace Belot::AI::Expert
{

// The Expert's own small generator (SplitMix64): the same seed gives the same draws on every
// platform and standard library, which keeps replays identical.
class SearchRandom
{
public:
    explicit SearchRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t NextRaw()
    {
        std::uint64_t value = (state += 0x9E3779B97F4A7C15ull);
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
        return value ^ (value >> 31);
    }

    // A number with 0 <= result < bound (bound > 0).
    int Below(int bound)
    {
        return static_cast<int>(((NextRaw() >> 32) * static_cast<std::uint64_t>(bound)) >> 32);
    }

    // Folds a value into a running seed.
    static std::uint64_t Mix(std::uint64_t seed, std::uint64_t value)
    {
        SearchRandom mixer(seed ^ (value + 0x632BE59BD9B4E019ull + (seed << 6) + (seed >> 2)));
        return mixer.NextRaw();
    }

private:
    std::uint64_t state;
};

} // namespace Belot::AI::Expert
