#pragma once

#include "engine/players/PlayerPosition.h"

namespace Belot::Engine::GameMechanics
{

// The figures of the game state as they stood when a round began; the round uses these throughout,
// whatever it later writes into the state.
struct RoundOpening
{
    int RoundNumber = 1;
    Players::PlayerPosition FirstInRound = Players::PlayerPosition::South;
    int SouthNorthPoints = 0;
    int EastWestPoints = 0;
    int HangingPoints = 0;
};

} // namespace Belot::Engine::GameMechanics
