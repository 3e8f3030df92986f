#pragma once

#include "SimulatorOptions.h"

#include "engine/game/GameResult.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace BeloteSim
{

// The totals of a run, for its summary line.
struct RunTotals
{
    int Games = 0;
    int SouthNorthWins = 0;
    int EastWestWins = 0;
    std::int64_t RoundsPlayed = 0;
    // Every dealt round, redeals included.
    std::int64_t Deals = 0;
    // Wall time spent in the games alone.
    double Seconds = 0;
};

// Plays the games of a run with no think time and reports them.
class Simulation
{
public:
    explicit Simulation(SimulatorOptions options);

    // Plays every game: one line per game to `games` (text or JSON), then the summary line to
    // `summary`. An engine error propagates as its exception.
    RunTotals Run(std::ostream& games, std::ostream& summary);

    // "summary: games=N southNorthWins=A eastWestWins=B meanRounds=R seconds=T gamesPerSecond=G
    // dealsPerSecond=D".
    static std::string SummaryLine(const RunTotals& totals);

private:
    SimulatorOptions options;
};

} // namespace BeloteSim
