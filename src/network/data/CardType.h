#pragma once

#include <cstdint>

namespace Views::Gameplay
{

// A rank as the table shows it; the same numbers as the engine's ranks.
enum class CardType : std::int32_t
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

} // namespace Views::Gameplay
