#pragma once

#include <array>

namespace Belot::AI::Expert
{

// The points the round credits each team once all eight tricks are played: card points, last
// trick, capot, declarations and belote, with a failed contract handing everything to the
// defenders. The search values a finished round as team 0's credited points minus team 1's.
class RoundOutcome
{
public:
    static constexpr int CapotBonus = 90;

    static std::array<int, 2> Credited(const std::array<int, 2>& cardPoints,
                                       const std::array<bool, 2>& hasTrick,
                                       const std::array<int, 2>& declarationPoints, int takerTeam)
    {
        std::array<int, 2> totals{cardPoints[0] + declarationPoints[0], cardPoints[1] + declarationPoints[1]};
        if (!hasTrick[1])
        {
            totals[0] += CapotBonus;
        }
        if (!hasTrick[0])
        {
            totals[1] += CapotBonus;
        }
        const int defenders = 1 - takerTeam;
        if (totals[takerTeam] < totals[defenders])
        {
            std::array<int, 2> credited{};
            credited[defenders] = totals[0] + totals[1];
            return credited;
        }
        return totals;
    }

    static int Difference(const std::array<int, 2>& cardPoints, const std::array<bool, 2>& hasTrick,
                          const std::array<int, 2>& declarationPoints, int takerTeam)
    {
        const auto credited = Credited(cardPoints, hasTrick, declarationPoints, takerTeam);
        return credited[0] - credited[1];
    }
};

} // namespace Belot::AI::Expert
