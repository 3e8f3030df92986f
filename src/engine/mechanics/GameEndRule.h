#pragma once

#include "engine/game/BidType.h"
#include "engine/game/RoundResult.h"
#include "engine/game/RoundState.h"

namespace Belot::Engine::GameMechanics
{

// Whether the round just scored into the state ends the game: it had a contract and credited a
// team more than 0 points, and that team's total is at least the target and strictly higher than
// the other's. A round nobody took, or one that credited the leader nothing, never ends it.
inline bool EndsTheGame(const Game::RoundResult& round, const Game::RoundState& state)
{
    if (round.Contract.Type == Game::BidType::Pass)
    {
        return false;
    }
    const int southNorth = state.SouthNorthPoints;
    const int eastWest = state.EastWestPoints;
    const bool southNorthWon =
        southNorth >= state.MaxScore && southNorth > eastWest && round.SouthNorthPoints > 0;
    const bool eastWestWon = eastWest >= state.MaxScore && eastWest > southNorth && round.EastWestPoints > 0;
    return southNorthWon || eastWestWon;
}

} // namespace Belot::Engine::GameMechanics
