#pragma once

#include "engine/players/PlayerPosition.h"

namespace Belot::Engine::Game
{

// The end of a game: the number the next round would carry and the final totals.
struct GameResult
{
    GameResult() = default;
    GameResult(int roundsPlayed, int southNorthPoints, int eastWestPoints)
        : RoundsPlayed(roundsPlayed), SouthNorthPoints(southNorthPoints), EastWestPoints(eastWestPoints)
    {
    }

    // South–North when they have strictly more points; a tie goes to East–West.
    Players::PlayerPosition Winner() const
    {
        return SouthNorthPoints > EastWestPoints ? Players::PlayerPosition::SouthNorthTeam
                                                 : Players::PlayerPosition::EastWestTeam;
    }

    bool operator==(const GameResult& other) const = default;

    int RoundsPlayed = 0;
    int SouthNorthPoints = 0;
    int EastWestPoints = 0;
};

} // namespace Belot::Engine::Game
