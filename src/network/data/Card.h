#pragma once

#include <cstddef>
#include <functional>
#include <span>

namespace Views::Gameplay::Data
{

// A card as the table sees it: a suit (0..3, as CardSuit) and a rank (0..7, as CardType). Every
// body makes its own cards; there is no shared table of them. Two cards are equal when suit and
// rank are.
class Card
{
public:
    Card() = default;
    Card(int cardSuit, int cardType) : suit(cardSuit), type(cardType) {}

    // Equality by suit and rank; a card is never equal to an absent one.
    bool operator==(const Card& other) const = default;
    bool Equals(const Card* other) const { return other != nullptr && *this == *other; }

    // (suit × 397) XOR type, in 32-bit arithmetic.
    int GetHashCode() const;

    // Whether some card of the list has the suit and rank of `card`.
    static bool ExistInList(std::span<const Card> list, const Card& card);

    // type + 10 × suit.
    int GetCardNumericValue() const { return type + 10 * suit; }
    // The display order with no trump, as GetOrderNumber(-1).
    int GetCardNumericValueByType() const { return GetOrderNumber(-1); }

    // The place of the card when a hand is sorted for display, smaller first: the trump suit first,
    // then the suits in alternating colours, and within a suit the strongest card first. trumpID is
    // a suit number, or -1 (any other value) for no trump.
    int GetOrderNumber(int trumpID) const;

    int suit = 0;
    int type = 0;

private:
    static int GetSuitBase(int suit, int trumpID);
    static int GetType(int cardType, bool isTrump);
};

} // namespace Views::Gameplay::Data

template <> struct std::hash<Views::Gameplay::Data::Card>
{
    std::size_t operator()(const Views::Gameplay::Data::Card& card) const noexcept
    {
        return static_cast<std::size_t>(static_cast<unsigned>(card.GetHashCode()));
    }
};
