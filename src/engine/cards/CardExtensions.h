#pragma once

#include "engine/cards/Card.h"
#include "engine/game/BidType.h"

#include <string>
#include <string_view>

namespace Belot::Engine::Cards
{

class CardCollection;

// Texts and point values of cards.
class CardExtensions
{
public:
    // "7", "8", "9", "10", "J", "Q", "K", "A", and the suit signs ♣ ♦ ♥ ♠. Any other value throws
    // std::invalid_argument "Invalid card type." or "Invalid card suit.".
    static std::string_view ToFriendlyString(CardType cardType);
    static std::string_view ToFriendlyString(CardSuit cardSuit);

    // The enumeration names ("Seven" .. "Ace", "Club" .. "Spade"); another value gives its number.
    static std::string Name(CardType cardType);
    static std::string Name(CardSuit cardSuit);

    // The bid flag of a suit: 2 to the power of the suit number.
    static Game::BidType ToBidType(CardSuit suit);

    // A card's points under a contract: 0 for every card under Pass, otherwise the trump or plain
    // value of its rank. A trump suit is worth 62, a plain suit 30, the whole deck 152.
    static int GetValue(const Card& card, Game::BidType contract);

    // The points of a whole set of cards under a contract, as the sum of GetValue over its cards.
    static int GetValue(const CardCollection& cards, Game::BidType contract);

private:
    static constexpr int TrumpValues[8] = {0, 0, 14, 10, 20, 3, 4, 11};
    static constexpr int NoTrumpValues[8] = {0, 0, 0, 10, 2, 3, 4, 11};
};

} // namespace Belot::Engine::Cards
