/*
 * Turns ranks and suits into text and finds the points of a single card under a contract. The
 * signs reject an unknown value by throwing, while the names fall back to its number. GetValue
 * reads the same two point tables from which the header builds its tables for whole sets, so both
 * ways of counting agree.
 */
#include "engine/cards/CardExtensions.h"

#include <array>
#include <stdexcept>

namespace Belot::Engine::Cards
{

std::string_view CardExtensions::ToFriendlyString(CardType cardType)
{
    switch (cardType)
    {
    case CardType::Seven:
        return "7";
    case CardType::Eight:
        return "8";
    case CardType::Nine:
        return "9";
    case CardType::Ten:
        return "10";
    case CardType::Jack:
        return "J";
    case CardType::Queen:
        return "Q";
    case CardType::King:
        return "K";
    case CardType::Ace:
        return "A";
    }
    throw std::invalid_argument("Invalid card type.");
}

std::string_view CardExtensions::ToFriendlyString(CardSuit cardSuit)
{
    switch (cardSuit)
    {
    case CardSuit::Club:
        return "\u2663";
    case CardSuit::Diamond:
        return "\u2666";
    case CardSuit::Heart:
        return "\u2665";
    case CardSuit::Spade:
        return "\u2660";
    }
    throw std::invalid_argument("Invalid card suit.");
}

std::string CardExtensions::Name(CardType cardType)
{
    static constexpr std::array<const char*, 8> names{"Seven", "Eight", "Nine", "Ten",
                                                      "Jack",  "Queen", "King", "Ace"};
    const auto index = static_cast<std::size_t>(cardType);
    // The bounds check keeps a value cast from outside the enumeration off the table: 9 gives "9".
    return index < names.size() ? names[index] : std::to_string(index);
}

std::string CardExtensions::Name(CardSuit cardSuit)
{
    static constexpr std::array<const char*, 4> names{"Club", "Diamond", "Heart", "Spade"};
    const auto index = static_cast<std::size_t>(cardSuit);
    return index < names.size() ? names[index] : std::to_string(index);
}

int CardExtensions::GetValue(const Card& card, Game::BidType contract)
{
    if (contract == Game::BidType::Pass)
    {
        return 0;
    }
    const int trumpSuit = Game::BidTypeExtensions::TrumpSuitNumber(contract);
    const auto type = static_cast<int>(card.Type);
    // The rank indexes the tables unchecked, so it must be 0 to 7. A Jack (4) is worth 20 in the
    // trump suit and 2 elsewhere.
    return static_cast<int>(card.Suit) == trumpSuit ? TrumpValues[type] : NoTrumpValues[type];
}

} // namespace Belot::Engine::Cards
