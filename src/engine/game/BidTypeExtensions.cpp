#include "engine/game/BidTypeExtensions.h"

#include <bit>

namespace Belot::Engine::Game
{

Cards::CardSuit BidTypeExtensions::ToCardSuit(BidType bid)
{
    const auto value = static_cast<unsigned>(bid);
    return static_cast<Cards::CardSuit>(value == 0 ? 0 : std::bit_width(value) - 1);
}

bool BidTypeExtensions::HasSeveralFlags(BidType bid)
{
    const auto value = static_cast<unsigned>(bid);
    return (value & (value - 1)) != 0;
}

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
    return std::to_string(static_cast<int>(bid));
}

} // namespace Belot::Engine::Game
