#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/game/BidType.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/game/PlayCardAction.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace Belot::Engine::GameMechanics
{

// Which cards of a hand may be played to the current trick. Stateless. The bodies follow the class
// in this header so that the trick loop, which asks on every card, can inline them.
class ValidCardsService
{
public:
    // `currentTrickActions` holds the cards already played to this trick in playing order (0 to 3).
    // With trumps led a seat follows with a higher trump when it can; with a plain suit led it
    // follows suit, else trumps (over the best trump when it can) unless its partner holds the
    // trick; a seat with neither plays anything.
    Cards::CardCollection GetValidCards(const Cards::CardCollection& playerCards, Game::BidType contract,
                                        std::span<const Game::PlayCardAction> currentTrickActions) const;

private:
    // The card that holds the trick so far, among its first three cards.
    static const Cards::Card* BiggestTrumpCard(std::span<const Game::PlayCardAction> currentTrickActions,
                                               Cards::CardSuit firstCardSuit, int trumpSuit);

    // The hand's trumps that are stronger than a given trump.
    static std::uint32_t HigherTrumps(std::uint32_t handTrumps, const Cards::Card& best);

    // For each rank, the ranks that are stronger in trumps (Jack > Nine > Ace > Ten > King >
    // Queen > Eight > Seven), as bits of one suit's byte.
    static constexpr std::array<std::uint32_t, 8> strongerTrumpRanks{0xFEu, 0xFCu, 0x10u, 0x94u,
                                                                     0x00u, 0xDCu, 0x9Cu, 0x14u};
};

inline Cards::CardCollection
ValidCardsService::GetValidCards(const Cards::CardCollection& playerCards, Game::BidType contract,
                                 std::span<const Game::PlayCardAction> currentTrickActions) const
{
    using Cards::CardCollection;
    const auto hand = playerCards.Mask();
    const bool singleCard = hand != 0 && (hand & (hand - 1)) == 0;
    if (currentTrickActions.empty() || singleCard || currentTrickActions.front().Card == nullptr)
    {
        return playerCards;
    }
    const auto ledSuit = currentTrickActions.front().Card->Suit;
    const int trumpSuit = Game::BidTypeExtensions::TrumpSuitNumber(contract);
    const auto ledBits = hand & CardCollection::SuitMask(ledSuit);
    const auto trumpBits = trumpSuit >= 0 && trumpSuit < 4 ? hand & (0xFFu << (trumpSuit * 8)) : 0u;

    if (static_cast<int>(ledSuit) == trumpSuit)
    {
        // Trumps led: follow, over the best trump of the trick when possible.
        if (ledBits == 0)
        {
            return playerCards;
        }
        const auto higher =
            HigherTrumps(trumpBits, *BiggestTrumpCard(currentTrickActions, ledSuit, trumpSuit));
        return CardCollection(higher != 0 ? higher : trumpBits);
    }

    // A plain suit led: follow suit, with no obligation to beat.
    if (ledBits != 0)
    {
        return CardCollection(ledBits);
    }
    if (trumpBits == 0)
    {
        return playerCards;
    }
    const Cards::Card* best = BiggestTrumpCard(currentTrickActions, ledSuit, trumpSuit);
    const auto count = currentTrickActions.size();
    if (count >= 2 && currentTrickActions[count - 2].Card == best)
    {
        // The partner holds the trick: no need to trump.
        return playerCards;
    }
    if (static_cast<int>(best->Suit) == trumpSuit)
    {
        // Somebody has trumped: over-trump when possible, otherwise still trump, even under.
        const auto higher = HigherTrumps(trumpBits, *best);
        return CardCollection(higher != 0 ? higher : trumpBits);
    }
    return CardCollection(trumpBits);
}

inline const Cards::Card*
ValidCardsService::BiggestTrumpCard(std::span<const Game::PlayCardAction> currentTrickActions,
                                    Cards::CardSuit firstCardSuit, int trumpSuit)
{
    // A trump scores its trump order × 100 and a card of the led suit its plain order × 10, so any
    // trump beats any plain card; a card of another suit never beats the running best.
    const auto score = [&](const Cards::Card& card)
    {
        if (static_cast<int>(card.Suit) == trumpSuit)
        {
            return card.TrumpOrder * 100;
        }
        if (card.Suit == firstCardSuit)
        {
            return card.NoTrumpOrder * 10;
        }
        return 0;
    };
    const auto considered = std::min<std::size_t>(currentTrickActions.size(), 3);
    const Cards::Card* best = currentTrickActions[0].Card;
    int bestScore = score(*best);
    for (std::size_t index = 1; index < considered; ++index)
    {
        const Cards::Card* card = currentTrickActions[index].Card;
        if (card == nullptr)
        {
            continue;
        }
        const int cardScore = score(*card);
        if (cardScore > bestScore)
        {
            best = card;
            bestScore = cardScore;
        }
    }
    return best;
}

inline std::uint32_t ValidCardsService::HigherTrumps(std::uint32_t handTrumps, const Cards::Card& best)
{
    const auto shift = static_cast<unsigned>(best.Suit) * 8;
    return handTrumps & (strongerTrumpRanks[static_cast<std::size_t>(best.Type)] << shift);
}

} // namespace Belot::Engine::GameMechanics
