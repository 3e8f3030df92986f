#pragma once

#include <cstdint>

namespace Belot::Engine::Cards
{

// The eight ranks of the piquet deck. The numeric order is also the order of sequences.
enum class CardType : std::uint8_t
{
    Seven = 0,
    Eight = 1,
    Nine = 2,
    Ten = 3,
    Jack = 4,
    Queen = 5,
    King = 6,
    Ace = 7,
};

} // namespace Belot::Engine::Cards
