#pragma once

#include <cstdint>

namespace Views::Gameplay
{

// A bid as the bidding popups number their choices: consecutive, unlike the engine's flag values.
// Message bodies never carry it; they carry the engine's bid type.
enum class BidType : std::int32_t
{
    Pass = 0,
    Clubs = 1,
    Diamonds = 2,
    Hearts = 3,
    Spades = 4,
};

} // namespace Views::Gameplay
