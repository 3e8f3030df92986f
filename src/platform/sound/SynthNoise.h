#pragma once

#include <cstdint>

namespace Platform
{

// A small deterministic noise source (xorshift64*): the same seed gives the same sound on every
// machine, which a library distribution would not promise.
class SynthNoise
{
public:
    explicit SynthNoise(std::uint64_t seed) : _state(seed != 0 ? seed : 0x9E3779B97F4A7C15ull) {}

    // Uniform in [-1, 1).
    float Next()
    {
        _state ^= _state >> 12;
        _state ^= _state << 25;
        _state ^= _state >> 27;
        const std::uint64_t mixed = _state * 2685821657736338717ull;
        return static_cast<float>(mixed >> 40) / static_cast<float>(1u << 23) - 1.0f;
    }

    // Uniform in [low, high).
    float Between(float low, float high) { return low + (high - low) * 0.5f * (Next() + 1.0f); }

private:
    std::uint64_t _state;
};

} // namespace Platform
