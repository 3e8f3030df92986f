#pragma once

#include "SimulatorOptions.h"

#include "engine/game/GameResult.h"
#include "engine/game/RoundState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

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

    // Duplicate play: the games won by the team seated South–North in the first play of each deal
    // (wherever it sits), and for every deal played at both tables that team's credited points
    // minus the other's, averaged over the two tables.
    bool Duplicate = false;
    int FirstTeamWins = 0;
    std::vector<double> DealDifferences;
};

// Plays the games of a run with no think time and reports them: new games, or one saved game
// played on from the state it was saved in.
class Simulation
{
public:
    explicit Simulation(SimulatorOptions options,
                        std::optional<Belot::Engine::Game::RoundState> savedGame = {});

    // Plays every game: one line per game to `games` (text or JSON), then the summary line to
    // `summary`. An engine error propagates as its exception.
    RunTotals Run(std::ostream& games, std::ostream& summary);

    // "summary: games=N southNorthWins=A eastWestWins=B meanRounds=R seconds=T gamesPerSecond=G
    // dealsPerSecond=D southNorthWinRate=P ci95=H", and in duplicate play
    // " firstTeamWins=W firstTeamWinRate=Q firstTeamCi95=I deals=K pointsPerDeal=M pointsPerDealCi95=J".
    static std::string SummaryLine(const RunTotals& totals);

    // The seats with the two teams exchanged: South takes East's player, East South's, North West's
    // and West North's.
    static std::array<std::string, 4> SwappedSeats(const std::array<std::string, 4>& seats);

    // The mean of the per-deal differences and the half-width of its 95% interval.
    static double PointsPerDeal(const RunTotals& totals);
    static double PointsPerDealHalfWidth95(const RunTotals& totals);

    // The South–North share of the games won, and the half-width of its 95% confidence interval
    // (Wilson's, which stays meaningful for a handful of games or a one-sided result).
    static double SouthNorthWinRate(const RunTotals& totals);
    static double WinRateHalfWidth95(const RunTotals& totals);

private:
    struct PlayedTable;
    PlayedTable PlayTable(int index, bool swapped, std::uint64_t seed,
                          const Belot::Engine::Game::RoundState& start) const;

    SimulatorOptions options;
    std::optional<Belot::Engine::Game::RoundState> savedGame;
};

} // namespace BeloteSim
