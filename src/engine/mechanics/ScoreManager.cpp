/*
 * Builds both teams' raw totals first and only then asks who took the contract. That order
 * matters: declarations, card points, the last-trick bonus and the capot must all be in before the
 * totals are compared, since the comparison decides whether the takers keep their points. The raw
 * totals go into the result on either outcome, next to the points credited.
 */
#include "engine/mechanics/ScoreManager.h"

#include "engine/cards/CardExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

namespace Belot::Engine::GameMechanics
{

using Players::PlayerPosition;
using Players::PlayerPositionExtensions;

Game::RoundResult ScoreManager::GetScore(const Game::Bid& contract,
                                         const Cards::CardCollection& southNorthTricks,
                                         const Cards::CardCollection& eastWestTricks,
                                         const std::vector<Game::Announce>& announces, int hangingPoints,
                                         std::optional<PlayerPosition> lastTrickWinner, bool point9) const
{
    Game::RoundResult result(contract);

    int southNorthTotal = 0;
    int eastWestTotal = 0;
    for (const auto& announce : announces)
    {
        // An inactive declaration is neither added to the total nor listed in the result.
        if (announce.IsActive != true)
        {
            continue;
        }
        const auto team = PlayerPositionExtensions::GetTeam(announce.Player);
        if (team == PlayerPosition::SouthNorthTeam)
        {
            result.SouthNorthAnnounce.push_back(announce);
            southNorthTotal += announce.Value();
        }
        else if (team == PlayerPosition::EastWestTeam)
        {
            result.EastWestAnnounce.push_back(announce);
            eastWestTotal += announce.Value();
        }
    }

    southNorthTotal += Cards::CardExtensions::GetValue(southNorthTricks, contract.Type);
    eastWestTotal += Cards::CardExtensions::GetValue(eastWestTricks, contract.Type);
    // Without a last-trick winner neither team gets the ten.
    if (lastTrickWinner.has_value())
    {
        const auto team = PlayerPositionExtensions::GetTeam(*lastTrickWinner);
        southNorthTotal += team == PlayerPosition::SouthNorthTeam ? 10 : 0;
        eastWestTotal += team == PlayerPosition::EastWestTeam ? 10 : 0;
    }

    if (point9)
    {
        // An empty pile is how a team without a trick is recognised, so the piles must hold every
        // card taken.
        if (southNorthTricks.IsEmpty())
        {
            result.EastWestCapot = 90;
            result.NoTricksForOneOfTheTeams = true;
            eastWestTotal += 90;
        }
        if (eastWestTricks.IsEmpty())
        {
            result.SouthNorthCapot = 90;
            result.NoTricksForOneOfTheTeams = true;
            southNorthTotal += 90;
        }
    }
    result.SouthNorthTotalInRoundPoints = southNorthTotal;
    result.EastWestTotalInRoundPoints = eastWestTotal;

    const auto takers = PlayerPositionExtensions::GetTeam(contract.Player);
    // With South-North as takers at 70 against 92 and 20 carried points, East-West are credited 20
    // + 70 + 92 = 182. Equal totals do not count as a loss and fall through to the split below.
    if (takers == PlayerPosition::SouthNorthTeam && southNorthTotal < eastWestTotal)
    {
        result.EastWestPoints = hangingPoints + southNorthTotal + eastWestTotal;
        return result;
    }
    if (takers == PlayerPosition::EastWestTeam && eastWestTotal < southNorthTotal)
    {
        result.SouthNorthPoints = hangingPoints + southNorthTotal + eastWestTotal;
        return result;
    }
    // On equal totals neither comparison holds, so the carried points are credited to nobody: 81
    // against 81 with 20 carried gives 81 each.
    result.SouthNorthPoints = southNorthTotal + (southNorthTotal > eastWestTotal ? hangingPoints : 0);
    result.EastWestPoints = eastWestTotal + (eastWestTotal > southNorthTotal ? hangingPoints : 0);
    return result;
}

} // namespace Belot::Engine::GameMechanics
