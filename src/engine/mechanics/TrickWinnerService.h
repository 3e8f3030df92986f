#pragma once

#include "engine/game/Bid.h"
#include "engine/game/PlayCardAction.h"
#include "engine/players/PlayerPosition.h"

#include <bit>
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
    const auto contractValue = static_cast<unsigned>(contract);
    const int trumpSuit = contractValue == 0 ? -1 : std::bit_width(contractValue) - 1;
    const Game::PlayCardAction* winner = &trickActions[0];
    if (winner->Card == nullptr)
    {
        return *winner;
    }
    // One pass: a trump beats any plain card and a weaker trump; a card of the led suit beats a
    // weaker one of that suit as long as no trump holds the trick. A third suit never wins.
    const auto ledSuit = winner->Card->Suit;
    bool trumpHolds = static_cast<int>(ledSuit) == trumpSuit;
    for (std::size_t index = 1; index < trickActions.size(); ++index)
    {
        const auto& action = trickActions[index];
        if (action.Card == nullptr)
        {
            continue;
        }
        if (static_cast<int>(action.Card->Suit) == trumpSuit)
        {
            if (!trumpHolds || action.Card->TrumpOrder > winner->Card->TrumpOrder)
            {
                winner = &action;
                trumpHolds = true;
            }
        }
        else if (!trumpHolds && action.Card->Suit == ledSuit &&
                 action.Card->NoTrumpOrder > winner->Card->NoTrumpOrder)
        {
            winner = &action;
        }
    }
    return *winner;
}

} // namespace Belot::Engine::GameMechanics
