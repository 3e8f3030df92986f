#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/game/Announce.h"
#include "engine/players/PlayerPosition.h"

#include <vector>

namespace Belot::Engine::GameMechanics
{

// What the eight tricks of a round hand on to scoring. The object is reused round after round, so
// its list keeps its storage.
struct TricksOutcome
{
    // The round's declarations, belote included, in the order they were made.
    std::vector<Game::Announce> Announces;
    // Every card each team took.
    Cards::CardCollection SouthNorthTricks;
    Cards::CardCollection EastWestTricks;
    // The winner of the eighth trick.
    Players::PlayerPosition LastTrickWinner = Players::PlayerPosition::Unknown;
};

} // namespace Belot::Engine::GameMechanics
