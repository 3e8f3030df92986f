#pragma once

#include "engine/cards/Card.h"
#include "engine/game/Bid.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/game/PlayCardAction.h"
#include "engine/players/PlayerPosition.h"

#include <span>

namespace Belot::Engine::GameMechanics
{

// Which card wins a trick, or holds it so far. Stateless. The body for a contract type follows the
// class in this header so that the trick loop, which asks after every trick, can inline it.
class TrickWinnerService
{
public:
    // The strongest trump wins; with no trump in the trick the strongest card of the led suit.
    // Cards of a third suit never win. `trickActions` holds at least one action.
    const Game::PlayCardAction& GetWinnerAction(const Game::Bid& contract,
                                                std::span<const Game::PlayCardAction> trickActions) const;
    const Game::PlayCardAction& GetWinnerAction(Game::BidType contract,
                                                std::span<const Game::PlayCardAction> trickActions) const;

    // The seat of the winning action.
    Players::PlayerPosition GetWinner(const Game::Bid& contract,
                                      std::span<const Game::PlayCardAction> trickActions) const;

    // A card's strength in a trick: a trump is worth 100 plus its trump order, above any plain
    // card; a card of the led suit its plain order; a card of a third suit 0, so it never wins. A
    // later card takes the trick only when strictly stronger. `trumpSuit` is the contract's
    // BidTypeExtensions::TrumpSuitNumber.
    static int Strength(const Cards::Card& card, int trumpSuit, Cards::CardSuit ledSuit)
    {
        const int plain = card.Suit == ledSuit ? card.NoTrumpOrder : 0;
        return static_cast<int>(card.Suit) == trumpSuit ? 100 + card.TrumpOrder : plain;
    }

private:
    [[noreturn]] static void ThrowNoCards();
};

inline const Game::PlayCardAction&
TrickWinnerService::GetWinnerAction(Game::BidType contract,
                                    std::span<const Game::PlayCardAction> trickActions) const
{
    if (trickActions.empty())
    {
        ThrowNoCards();
    }
    const int trumpSuit = Game::BidTypeExtensions::TrumpSuitNumber(contract);
    const Game::PlayCardAction* winner = &trickActions[0];
    if (winner->Card == nullptr)
    {
        return *winner;
    }
    // One pass over the strengths, choosing without branching on the cards, which the processor
    // could not foresee.
    const auto ledSuit = winner->Card->Suit;
    int winnerStrength = Strength(*winner->Card, trumpSuit, ledSuit);
    for (std::size_t index = 1; index < trickActions.size(); ++index)
    {
        const auto& action = trickActions[index];
        if (action.Card == nullptr)
        {
            continue;
        }
        const int actionStrength = Strength(*action.Card, trumpSuit, ledSuit);
        winner = actionStrength > winnerStrength ? &action : winner;
        winnerStrength = actionStrength > winnerStrength ? actionStrength : winnerStrength;
    }
    return *winner;
}

} // namespace Belot::Engine::GameMechanics
