/*
 * Builds the 32 shared cards and holds their comparison, text and error paths. A card's index
 * fixes its place in the table, and equality rests on that index alone.
 */
#include "engine/cards/Card.h"

#include "engine/cards/CardExtensions.h"

#include <stdexcept>

namespace Belot::Engine::Cards
{

constexpr Card::Card(CardSuit suit, CardType type)
    : Suit(suit), Type(type), TrumpOrder(TrumpOrders[static_cast<int>(type)]),
      NoTrumpOrder(NoTrumpOrders[static_cast<int>(type)]),
      hashCode(static_cast<int>(suit) * 8 + static_cast<int>(type))
{
}

// Expands indices 0 to 31 into one card each: 13 gives suit 13 / 8 = 1 and type 13 % 8 = 5, whose
// hashCode is again 1 * 8 + 5 = 13.
template <std::size_t... Index>
constexpr std::array<Card, 32> Card::MakeAllCards(std::index_sequence<Index...>)
{
    return {{Card(AllSuits[Index / 8], AllTypes[Index % 8])...}};
}

// Built at compile time, so the table is ready before any other static initialisation runs.
constinit const std::array<Card, 32> Card::AllCards = Card::MakeAllCards(std::make_index_sequence<32>());

bool Card::Equals(const Card* left, const Card* right)
{
    // Two absent cards are equal; an absent and a present one are not.
    if (left == nullptr || right == nullptr)
    {
        return left == right;
    }
    return left->hashCode == right->hashCode;
}

std::string Card::ToString() const
{
    std::string text(CardExtensions::ToFriendlyString(Type));
    text += CardExtensions::ToFriendlyString(Suit);
    return text;
}

void Card::ThrowInvalidSuit()
{
    throw std::invalid_argument("Invalid card suit.");
}

void Card::ThrowInvalidType()
{
    throw std::invalid_argument("Invalid card type.");
}

} // namespace Belot::Engine::Cards
