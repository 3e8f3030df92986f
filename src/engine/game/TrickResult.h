#pragma once

#include "engine/players/PlayerPosition.h"

namespace Belot::Engine::Game
{

// The outcome of one trick: the card points each team took in it (the 10 for the last trick
// included), the winner and the trick number (1..8).
struct TrickResult
{
    TrickResult() = default;
    TrickResult(Players::PlayerPosition winner, int trickNumber, int southNorthPoints, int eastWestPoints)
        : SouthNorthPoints(southNorthPoints), EastWestPoints(eastWestPoints), Winner(winner),
          TrickNumber(trickNumber)
    {
    }

    bool operator==(const TrickResult& other) const = default;

    int SouthNorthPoints = 0;
    int EastWestPoints = 0;
    Players::PlayerPosition Winner = Players::PlayerPosition::Unknown;
    int TrickNumber = 0;
};

} // namespace Belot::Engine::Game
