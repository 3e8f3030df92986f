#pragma once

#include "engine/game/Bid.h"
#include "engine/game/PlayCardAction.h"
#include "engine/players/PlayerPosition.h"

#include <span>

namespace Belot::Engine::GameMechanics
{

// Which card wins a trick, or holds it so far. Stateless.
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
};

} // namespace Belot::Engine::GameMechanics
