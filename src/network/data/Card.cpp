#include "network/data/Card.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Views::Gameplay::Data
{

namespace
{

// The suit bases for each trump suit (rows Clubs..Spades as trump, then no trump), by the card's
// suit in the columns Clubs, Diamonds, Hearts, Spades.
constexpr std::array<std::array<int, 4>, 5> SuitBases{{
    {0, 40, 20, 30},
    {10, 0, 20, 30},
    {40, 20, 0, 10},
    {20, 10, 30, 0},
    {0, 10, 40, 30},
}};

// Within the trump suit: Jack, Nine, Ace, Ten, King, Queen, Eight, Seven.
constexpr std::array<int, 8> TrumpRankOffsets{7, 6, 1, 3, 0, 5, 4, 2};

} // namespace

int Card::GetHashCode() const
{
    const auto hash = (static_cast<std::uint32_t>(suit) * 397u) ^ static_cast<std::uint32_t>(type);
    return static_cast<int>(static_cast<std::int32_t>(hash));
}

bool Card::ExistInList(std::span<const Card> list, const Card& card)
{
    return std::find(list.begin(), list.end(), card) != list.end();
}

int Card::GetOrderNumber(int trumpID) const
{
    return static_cast<int>(static_cast<unsigned>(GetSuitBase(suit, trumpID)) +
                            static_cast<unsigned>(GetType(type, suit == trumpID)));
}

int Card::GetSuitBase(int cardSuit, int trumpID)
{
    if (cardSuit < 0 || cardSuit > 3)
    {
        return 0;
    }
    const auto row = trumpID >= 0 && trumpID <= 3 ? static_cast<std::size_t>(trumpID) : SuitBases.size() - 1;
    return SuitBases[row][static_cast<std::size_t>(cardSuit)];
}

int Card::GetType(int cardType, bool isTrump)
{
    if (isTrump)
    {
        return cardType >= 0 && cardType <= 7 ? TrumpRankOffsets[static_cast<std::size_t>(cardType)] : 0;
    }
    // A plain suit runs Ace, then Ten and King together, Queen, Jack, Nine, Eight, Seven.
    constexpr int ten = 3;
    // Unsigned arithmetic keeps an out-of-range rank from overflowing.
    return cardType == ten ? 1 : static_cast<int>(7u - static_cast<unsigned>(cardType));
}

} // namespace Views::Gameplay::Data
