#pragma once

#include "engine/cards/Card.h"
#include "engine/cards/CardCollection.h"
#include "engine/game/BidType.h"
#include "engine/game/BidTypeExtensions.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Belot::Engine::Cards
{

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
    static Game::BidType ToBidType(CardSuit suit)
    {
        return static_cast<Game::BidType>(1u << static_cast<unsigned>(suit));
    }

    // A card's points under a contract: 0 for every card under Pass, otherwise the trump or plain
    // value of its rank. A trump suit is worth 62, a plain suit 30, the whole deck 152.
    static int GetValue(const Card& card, Game::BidType contract);

    // The points of a whole set of cards under a contract, as the sum of GetValue over its cards.
    // Inline, as every trick is valued this way.
    static int GetValue(const CardCollection& cards, Game::BidType contract);

private:
    static constexpr int TrumpValues[8] = {0, 0, 14, 10, 20, 3, 4, 11};
    static constexpr int NoTrumpValues[8] = {0, 0, 0, 10, 2, 3, 4, 11};

    // The points of every combination of ranks in one suit, for a trump suit and for a plain suit,
    // so that a set of cards is valued with a few table reads.
    static constexpr std::array<int, 256> SuitByteValues(const int (&values)[8])
    {
        std::array<int, 256> table{};
        for (std::size_t byte = 0; byte < 256; ++byte)
        {
            for (int type = 0; type < 8; ++type)
            {
                if ((byte >> type) & 1u)
                {
                    table[byte] += values[type];
                }
            }
        }
        return table;
    }
    static const std::array<int, 256> trumpByteValues;
    static const std::array<int, 256> plainByteValues;
};

inline constexpr std::array<int, 256> CardExtensions::trumpByteValues = SuitByteValues(TrumpValues);
inline constexpr std::array<int, 256> CardExtensions::plainByteValues = SuitByteValues(NoTrumpValues);

inline int CardExtensions::GetValue(const CardCollection& cards, Game::BidType contract)
{
    if (contract == Game::BidType::Pass)
    {
        return 0;
    }
    // Every suit as a plain suit, then the trump suit's difference.
    const auto mask = cards.Mask();
    const auto trumpShift = static_cast<unsigned>(Game::BidTypeExtensions::TrumpSuitNumber(contract)) * 8;
    const auto trumpByte = trumpShift < 32 ? (mask >> trumpShift) & 0xFFu : 0u;
    return plainByteValues[mask & 0xFFu] + plainByteValues[(mask >> 8) & 0xFFu] +
           plainByteValues[(mask >> 16) & 0xFFu] + plainByteValues[mask >> 24] + trumpByteValues[trumpByte] -
           plainByteValues[trumpByte];
}

} // namespace Belot::Engine::Cards
