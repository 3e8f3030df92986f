#pragma once

#include <array>
#include <cstdint>
#include <numbers>

namespace Platform
{

namespace SynthSineTable
{

inline constexpr int Size = 4096;

// A Taylor series after folding the angle into [-pi/2, pi/2], where it converges fast, so that
// the compiler can fill the table.
constexpr double Sine(double angle)
{
    constexpr double pi = std::numbers::pi;
    double x = angle > pi ? angle - 2 * pi : angle;
    if (x > pi / 2)
    {
        x = pi - x;
    }
    else if (x < -pi / 2)
    {
        x = -pi - x;
    }
    double term = x;
    double sum = x;
    for (int n = 1; n < 14; ++n)
    {
        term *= -x * x / ((2.0 * n) * (2.0 * n + 1.0));
        sum += term;
    }
    return sum;
}

constexpr std::array<float, Size + 1> Make()
{
    std::array<float, Size + 1> values{};
    for (int i = 0; i <= Size; ++i)
    {
        values[i] = static_cast<float>(Sine(2.0 * std::numbers::pi * i / Size));
    }
    return values;
}

inline constexpr std::array<float, Size + 1> Values = Make();

} // namespace SynthSineTable

// A table sine for the synthesisers: phases are in cycles (1.0 is a full turn), any real value.
// Much faster than the library sine and accurate to about 1e-6, far below 16-bit resolution;
// it sits in the inner loop of every voice, so it is inline.
class SynthSine
{
public:
    static float At(double phaseCycles)
    {
        constexpr auto& table = SynthSineTable::Values;
        double turn = phaseCycles - static_cast<double>(static_cast<std::int64_t>(phaseCycles));
        if (turn < 0.0)
        {
            turn += 1.0;
        }
        const double position = turn * SynthSineTable::Size;
        // A phase a hair below a whole number rounds to a full turn: that is the start of the table.
        if (!(position < SynthSineTable::Size))
        {
            return table[0];
        }
        const int index = static_cast<int>(position);
        const float fraction = static_cast<float>(position - index);
        return table[index] + (table[index + 1] - table[index]) * fraction;
    }

    // The same for a phase held as a fraction of a turn in 32 bits, which wraps by itself: the
    // oscillators of the instruments keep their phases so, as it is the cheapest form.
    static float At(std::uint32_t turn)
    {
        constexpr auto& table = SynthSineTable::Values;
        const std::uint32_t index = turn >> FractionBits;
        const float fraction = static_cast<float>(turn & FractionMask) * (1.0f / (FractionMask + 1.0f));
        return table[index] + (table[index + 1] - table[index]) * fraction;
    }

    // A phase in cycles as a 32-bit turn (whole turns drop away).
    static std::uint32_t Turn(double cycles)
    {
        const double fraction = cycles - static_cast<double>(static_cast<std::int64_t>(cycles));
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(fraction * 4294967296.0));
    }

    // cos(pi x): the half-cosine ramps of envelopes.
    static float HalfTurnCosine(double x) { return At(0.25 + 0.5 * x); }

private:
    // 12 bits pick the table entry, the 20 below them interpolate.
    static constexpr int FractionBits = 20;
    static constexpr std::uint32_t FractionMask = (1u << FractionBits) - 1;
    static_assert((1 << (32 - FractionBits)) == SynthSineTable::Size);
};

} // namespace Platform
