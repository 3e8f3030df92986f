#pragma once

#include "engine/game/Announce.h"
#include "engine/game/Bid.h"

#include <vector>

namespace Belot::Engine::Game
{

// The score of one round. The credited points are what the round adds to each team's game total;
// the "total in round" points are each team's raw sum of declarations, cards, last trick and capot.
// A round that nobody took gives a result of a Pass contract with every figure 0.
struct RoundResult
{
    RoundResult() = default;
    explicit RoundResult(const Bid& contract) : Contract(contract) {}

    bool operator==(const RoundResult& other) const = default;

    Bid Contract;
    int SouthNorthPoints = 0;
    int SouthNorthTotalInRoundPoints = 0;
    int EastWestPoints = 0;
    int EastWestTotalInRoundPoints = 0;
    // One team took no trick.
    bool NoTricksForOneOfTheTeams = false;
    // Points carried to the next round; scoring leaves it 0.
    int HangingPoints = 0;
    // The declarations that count for each team, in the order they were made.
    std::vector<Announce> SouthNorthAnnounce;
    std::vector<Announce> EastWestAnnounce;
    // 90 when the other team took no trick.
    int SouthNorthCapot = 0;
    int EastWestCapot = 0;
};

} // namespace Belot::Engine::Game
