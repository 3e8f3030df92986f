/*
 * Turns a bid into readable text, naming single bids and falling back to digits.
 */
#include "engine/game/BidTypeExtensions.h"

namespace Belot::Engine::Game
{

std::string BidTypeExtensions::Name(BidType bid)
{
    switch (bid)
    {
    case BidType::Pass:
        return "Pass";
    case BidType::Clubs:
        return "Clubs";
    case BidType::Diamonds:
        return "Diamonds";
    case BidType::Hearts:
        return "Hearts";
    case BidType::Spades:
        return "Spades";
    }
    // A combined set lands here: Clubs|Hearts is 5, giving "5".
    return std::to_string(static_cast<int>(bid));
}

} // namespace Belot::Engine::Game
