/*
 * Turns engine cards and bid flags into the plain numbers and card values that message bodies
 * carry, and turns an interface card back into the engine's own card; nothing here keeps state
 * between calls.
 */
#include "network/Extensions.h"

#include "engine/game/BidTypeExtensions.h"

namespace Network
{

using Belot::Engine::Game::BidType;

Views::Gameplay::Data::Card Extensions::ToInterfaceCard(const Belot::Engine::Cards::Card& card)
{
    return Views::Gameplay::Data::Card(ToInt(card.Suit), ToInt(card.Type));
}

std::vector<Views::Gameplay::Data::Card>
Extensions::ToInterfaceCards(const Belot::Engine::Cards::CardCollection& cards)
{
    std::vector<Views::Gameplay::Data::Card> result;
    result.reserve(static_cast<std::size_t>(cards.Count()));
    for (const auto* card : cards)
    {
        result.push_back(ToInterfaceCard(*card));
    }
    return result;
}

const Belot::Engine::Cards::Card* Extensions::ToEngineCard(const Views::Gameplay::Data::Card& card)
{
    return Belot::Engine::Cards::Card::GetCard(card.suit, card.type);
}

std::vector<int> Extensions::ToAvailableBids(BidType availableBids)
{
    std::vector<int> result;
    for (const auto bid :
         {BidType::Pass, BidType::Clubs, BidType::Diamonds, BidType::Hearts, BidType::Spades})
    {
        // A set of 5 (Clubs 1 and Hearts 4) gives 0, 1, 4: Pass is 0 and counts as held whatever
        // the other bits are.
        if (Belot::Engine::Game::BidTypeExtensions::HasFlag(availableBids, bid))
        {
            result.push_back(ToInt(bid));
        }
    }
    return result;
}

} // namespace Network
