#pragma once

#include <cstdint>

namespace Belot::Engine::Game
{

// The declarations. Sequences of six to eight cards exist as values but the finder declares them
// as a sequence of five plus what remains.
enum class AnnounceType : std::uint8_t
{
    Belot = 1,
    SequenceOf3 = 2,
    SequenceOf4 = 3,
    SequenceOf5 = 4,
    SequenceOf6 = 5,
    SequenceOf7 = 6,
    SequenceOf8 = 7,
    FourOfAKind = 8,
    FourNines = 9,
    FourJacks = 10,
};

} // namespace Belot::Engine::Game
