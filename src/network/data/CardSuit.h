#pragma once

#include <cstdint>

namespace Views::Gameplay
{

// A suit as the table shows it; the same numbers as the engine's suits.
enum class CardSuit : std::int32_t
{
    Clubs = 0,
    Diamonds = 1,
    Hearts = 2,
    Spades = 3,
};

} // namespace Views::Gameplay
