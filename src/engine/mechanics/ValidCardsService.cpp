#include "engine/mechanics/ValidCardsService.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Belot::Engine::GameMechanics
{

using Cards::Card;
using Cards::CardCollection;
using Cards::CardSuit;

namespace
{

// The suit number of a contract's trump, or -1 for Pass (no suit is trump).
int TrumpSuitOf(Game::BidType contract)
{
    const auto value = static_cast<unsigned>(contract);
    return value == 0 ? -1 : std::bit_width(value) - 1;
}

std::uint32_t SuitBits(int suit)
{
    return suit >= 0 && suit < 4 ? CardCollection::SuitMask(static_cast<CardSuit>(suit)) : 0u;
}

// For each rank, the ranks that are stronger in trumps, as the bits of one suit's byte.
std::array<std::uint32_t, 8> MakeStrongerTrumpRanks()
{
    std::array<std::uint32_t, 8> stronger{};
    for (int type = 0; type < 8; ++type)
    {
        for (int other = 0; other < 8; ++other)
        {
            if (Card::AllCards[static_cast<std::size_t>(other)].TrumpOrder >
                Card::AllCards[static_cast<std::size_t>(type)].TrumpOrder)
            {
                stronger[static_cast<std::size_t>(type)] |= 1u << other;
            }
        }
    }
    return stronger;
}

const std::array<std::uint32_t, 8> strongerTrumpRanks = MakeStrongerTrumpRanks();

// The hand's trumps that are stronger than a given trump.
std::uint32_t HigherTrumps(std::uint32_t handTrumps, const Card& best)
{
    const auto shift = static_cast<unsigned>(best.Suit) * 8;
    return handTrumps & (strongerTrumpRanks[static_cast<std::size_t>(best.Type)] << shift);
}

} // namespace

CardCollection ValidCardsService::GetValidCards(const CardCollection& playerCards, Game::BidType contract,
                                                std::span<const Game::PlayCardAction> currentTrickActions) const
{
    if (currentTrickActions.empty() || playerCards.Count() == 1 || currentTrickActions.front().Card == nullptr)
    {
        return playerCards;
    }
    const auto hand = playerCards.Mask();
    const CardSuit ledSuit = currentTrickActions.front().Card->Suit;
    const int trumpSuit = TrumpSuitOf(contract);
    const auto ledBits = hand & CardCollection::SuitMask(ledSuit);
    const auto trumpBits = hand & SuitBits(trumpSuit);

    if (static_cast<int>(ledSuit) == trumpSuit)
    {
        // Trumps led: follow, over the best trump of the trick when possible.
        if (ledBits == 0)
        {
            return playerCards;
        }
        const Card* best = BiggestTrumpCard(currentTrickActions, ledSuit, trumpSuit);
        const auto higher = HigherTrumps(trumpBits, *best);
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
    const Card* best = BiggestTrumpCard(currentTrickActions, ledSuit, trumpSuit);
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

const Card* ValidCardsService::BiggestTrumpCard(std::span<const Game::PlayCardAction> currentTrickActions,
                                                CardSuit firstCardSuit, int trumpSuit)
{
    // A trump scores its trump order × 100 and a card of the led suit its plain order × 10, so any
    // trump beats any plain card; a card of another suit never beats the running best.
    const auto score = [&](const Card& card) {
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
    const Card* best = currentTrickActions[0].Card;
    int bestScore = score(*best);
    for (std::size_t index = 1; index < considered; ++index)
    {
        const Card* card = currentTrickActions[index].Card;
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

} // namespace Belot::Engine::GameMechanics
