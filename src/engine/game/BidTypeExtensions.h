#pragma once

#include "engine/cards/CardSuit.h"
#include "engine/game/BidType.h"

#include <string>

namespace Belot::Engine::Game
{

// Helpers over bids and sets of allowed bids.
class BidTypeExtensions
{
public:
    // The trump suit of a single-suit bid: the base-2 logarithm of its value. Pass has no suit.
    static Cards::CardSuit ToCardSuit(BidType bid);

    // Whether the set holds the bid by a flag test; Pass is in every set.
    static constexpr bool HasFlag(BidType set, BidType bid) { return (set & bid) == bid; }

    // Whether the value holds more than one suit flag.
    static bool HasSeveralFlags(BidType bid);

    // The bid's name ("Pass", "Clubs", ...); another value gives its number.
    static std::string Name(BidType bid);
};

} // namespace Belot::Engine::Game
