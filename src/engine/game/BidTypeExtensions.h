#pragma once

#include "engine/cards/CardSuit.h"
#include "engine/game/BidType.h"

#include <bit>
#include <string>

namespace Belot::Engine::Game
{

// Helpers over bids and sets of allowed bids.
class BidTypeExtensions
{
public:
    // The trump suit of a single-suit bid: the base-2 logarithm of its value. Pass has no suit.
    static Cards::CardSuit ToCardSuit(BidType bid)
    {
        const auto value = static_cast<unsigned>(bid);
        return static_cast<Cards::CardSuit>(value == 0 ? 0 : std::bit_width(value) - 1);
    }

    // The number of a contract's trump suit (0..3), or -1 under Pass, where no suit is trump.
    static constexpr int TrumpSuitNumber(BidType contract)
    {
        const auto value = static_cast<unsigned>(contract);
        return value == 0 ? -1 : std::bit_width(value) - 1;
    }
    // Whether the set holds the bid by a flag test; Pass is in every set.
    static constexpr bool HasFlag(BidType set, BidType bid) { return (set & bid) == bid; }

    // Whether the value holds more than one suit flag.
    static bool HasSeveralFlags(BidType bid)
    {
        const auto value = static_cast<unsigned>(bid);
        return (value & (value - 1)) != 0;
    }

    // The bid's name ("Pass", "Clubs", ...); another value gives its number.
    static std::string Name(BidType bid);
};

} // namespace Belot::Engine::Game
