#pragma once

#include <cstdint>

namespace Belot::Engine::Game
{

// A bid, or a set of allowed bids as an OR of flags. Every contract is one trump suit; Pass (0) is
// contained in every set by a flag test.
enum class BidType : std::uint8_t
{
    Pass = 0,
    Clubs = 1,
    Diamonds = 2,
    Hearts = 4,
    Spades = 8,
};

constexpr BidType operator|(BidType left, BidType right)
{
    return static_cast<BidType>(static_cast<std::uint8_t>(left) | static_cast<std::uint8_t>(right));
}

constexpr BidType operator&(BidType left, BidType right)
{
    return static_cast<BidType>(static_cast<std::uint8_t>(left) & static_cast<std::uint8_t>(right));
}

constexpr BidType& operator|=(BidType& left, BidType right)
{
    return left = left | right;
}

} // namespace Belot::Engine::Game
