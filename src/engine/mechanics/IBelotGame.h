#pragma once

#include "engine/game/GameResult.h"
#include "engine/players/PlayerPosition.h"

namespace Belot::Engine::GameMechanics
{

// A whole game: rounds until a team has won.
class IBelotGame
{
public:
    virtual ~IBelotGame() = default;

    // Plays a game whose first round is opened by firstToPlay, to a target of maxScore points.
    virtual Game::GameResult PlayGame(Players::PlayerPosition firstToPlay, int maxScore) = 0;
};

} // namespace Belot::Engine::GameMechanics
