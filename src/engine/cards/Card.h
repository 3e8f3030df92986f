#pragma once

#include "engine/cards/CardSuit.h"
#include "engine/cards/CardType.h"

#include <array>
#include <string>
#include <utility>

namespace Belot::Engine::Cards
{

// One of the 32 cards. Nothing in the game makes a card of its own: every card in a hand, a trick
// or a stored state is one of the canonical objects of AllCards, so cards are shared, compared by
// index (or address) and never allocated during play. A missing card is a null `const Card*`.
class Card
{
public:
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    // The suits and ranks in numeric order, and the 32 canonical cards: AllCards[i] has index i,
    // Clubs Seven..Ace first, Spades last.
    static constexpr std::array<CardSuit, 4> AllSuits{CardSuit::Club, CardSuit::Diamond, CardSuit::Heart,
                                                      CardSuit::Spade};
    static constexpr std::array<CardType, 8> AllTypes{CardType::Seven, CardType::Eight, CardType::Nine,
                                                      CardType::Ten,   CardType::Jack,  CardType::Queen,
                                                      CardType::King,  CardType::Ace};
    static const std::array<Card, 32> AllCards;

    // The canonical card of a suit and rank. A value outside the enumerations (for example one read
    // from stored text) throws std::invalid_argument "Invalid card suit." or "Invalid card type.".
    // Inline, as the engine looks cards up while it plays.
    static const Card* GetCard(CardSuit suit, CardType type);
    static const Card* GetCard(int suit, int type);

    // What a card is: its suit and rank, and its strength in a trump and in a plain suit.
    const CardSuit Suit;
    const CardType Type;
    const int TrumpOrder;
    const int NoTrumpOrder;

    // The card's index, suit × 8 + type (0..31): the order of the deck and of every card set.
    int GetHashCode() const { return hashCode; }

    // Cards are equal when their indices are; the static form also accepts absent cards.
    bool operator==(const Card& other) const { return hashCode == other.hashCode; }
    static bool Equals(const Card* left, const Card* right);

    // The rank text followed by the suit sign, for example "10♠".
    std::string ToString() const;

private:
    constexpr Card(CardSuit suit, CardType type);

    template <std::size_t... Index>
    static constexpr std::array<Card, 32> MakeAllCards(std::index_sequence<Index...>);

    [[noreturn]] static void ThrowInvalidSuit();
    [[noreturn]] static void ThrowInvalidType();

    static constexpr std::array<int, 8> TrumpOrders{101, 102, 107, 105, 108, 103, 104, 106};
    static constexpr std::array<int, 8> NoTrumpOrders{1, 2, 3, 7, 4, 5, 6, 8};

    const int hashCode;
};

inline const Card* Card::GetCard(CardSuit suit, CardType type)
{
    return GetCard(static_cast<int>(suit), static_cast<int>(type));
}

inline const Card* Card::GetCard(int suit, int type)
{
    if (suit < 0 || suit > 3)
    {
        ThrowInvalidSuit();
    }
    if (type < 0 || type > 7)
    {
        ThrowInvalidType();
    }
    return &AllCards[static_cast<std::size_t>(suit * 8 + type)];
}

} // namespace Belot::Engine::Cards
