/*
 * Plays games directly on the engine, shared among threads, and reports them in game order. Run
 * numbers the tables, workers claim them through an atomic counter, and the totals are added up on
 * the calling thread after all workers have finished. In duplicate mode each game is played at two
 * tables with the same seed and the teams' seats exchanged, and the point differences of the pair
 * measure the first team against the other. The statistics are computed from the finished totals
 * alone.
 */
#include "Simulation.h"

#include "GameRecorder.h"
#include "SeatFactory.h"

#include "engine/EngineSettings.h"
#include "engine/cards/ThreadSafeRandom.h"
#include "engine/mechanics/BelotGame.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace BeloteSim
{

using namespace Belot::Engine;
using Players::PlayerPositionExtensions;

namespace
{

struct PlayedGame
{
    Game::GameResult Result;
    double Seconds = 0;
};

template <typename Seat>
PlayedGame Play(std::array<Seat*, 4> seats, const Game::RoundState& start, GameRecorder* recorder)
{
    GameMechanics::BelotGame game(*seats[0], *seats[1], *seats[2], *seats[3]);
    // The recorder is attached before play starts, so the first round is recorded from its
    // beginning.
    if (recorder != nullptr)
    {
        recorder->Watch(game.GetRoundState());
        recorder->StartResumedRound(start);
    }
    const auto started = std::chrono::steady_clock::now();
    const auto result = game.PlayGame(start);
    const auto finished = std::chrono::steady_clock::now();
    return {result, std::chrono::duration<double>(finished - started).count()};
}

} // namespace

Simulation::Simulation(SimulatorOptions simulatorOptions, std::optional<Game::RoundState> saved)
    : options(std::move(simulatorOptions)), savedGame(std::move(saved))
{
}

// One table's report, filled by the worker that played it and read only after the workers are
// joined.
struct Simulation::PlayedTable
{
    std::string Line;
    Game::GameResult Result;
    // South–North's credited points minus East–West's, by round number (0 for a redeal).
    std::vector<int> RoundDifferences;
};

Simulation::PlayedTable Simulation::PlayTable(int index, bool swapped, std::uint64_t seed,
                                              const Game::RoundState& start) const
{
    // The game's own think pace (none) and random source, on whichever thread plays it.
    const EngineSettings::ScopedThinkPace noPause({0, 0});
    // Reseeding comes before the players are created, so whatever they draw from this source also
    // follows from the seed. Both tables of a duplicate pair get the same one.
    Cards::ThreadSafeRandom::ReseedCurrentThread(seed);
    const auto kinds = swapped ? SwappedSeats(options.Seats) : options.Seats;
    std::array<std::unique_ptr<Players::IPlayer>, 4> players;
    for (std::size_t seat = 0; seat < 4; ++seat)
    {
        players[seat] = SeatFactory::Create(kinds[seat]);
    }

    PlayedGame played;
    GameRecorder recorder;
    // Duplicate mode needs the recorder even without JSON, because the round differences come from
    // it. Otherwise the recorder stays empty and the loop over its rounds does nothing.
    const bool record = options.Json || options.Duplicate;
    if (record)
    {
        // The recording seats wrap the real players by reference, so the players are declared
        // outside this block and outlive them.
        std::array<std::unique_ptr<GameRecorder::RecordingSeat>, 4> seats;
        for (std::size_t seat = 0; seat < 4; ++seat)
        {
            seats[seat] = std::make_unique<GameRecorder::RecordingSeat>(*players[seat], recorder, seat == 0);
        }
        played = Play<Players::IPlayer>({seats[0].get(), seats[1].get(), seats[2].get(), seats[3].get()},
                                        start, &recorder);
    }
    else
    {
        played = Play<Players::IPlayer>(
            {players[0].get(), players[1].get(), players[2].get(), players[3].get()}, start, nullptr);
    }

    PlayedTable table;
    table.Result = played.Result;
    const auto& result = played.Result;
    for (const auto& round : recorder.Rounds())
    {
        // A negative number cannot serve as an index.
        if (round.RoundNumber < 0)
        {
            continue;
        }
        const auto number = static_cast<std::size_t>(round.RoundNumber);
        // The list grows to reach the round and fills gaps with 0: rounds 1 and 3 give four
        // entries, of which 0 and 2 stay 0.
        if (table.RoundDifferences.size() <= number)
        {
            table.RoundDifferences.resize(number + 1, 0);
        }
        // A round without a result keeps its 0; one that ends 100 to 62 for South–North stores 38.
        if (round.Result.has_value())
        {
            table.RoundDifferences[number] = round.Result->SouthNorthPoints - round.Result->EastWestPoints;
        }
    }
    if (options.Json)
    {
        // The ordered type keeps the keys as they are inserted here, so their order in the output
        // follows these lines.
        nlohmann::ordered_json line;
        line["game"] = index;
        if (options.Duplicate)
        {
            line["swapped"] = swapped;
        }
        line["seed"] = seed;
        line["target"] = start.MaxScore;
        line["declarations"] = options.Declarations;
        // The kinds as seated at this table, after any exchange.
        line["seats"] = kinds;
        line["winner"] = PlayerPositionExtensions::Name(result.Winner());
        line["southNorthPoints"] = result.SouthNorthPoints;
        line["eastWestPoints"] = result.EastWestPoints;
        line["roundsPlayed"] = result.RoundsPlayed;
        auto rounds = nlohmann::ordered_json::array();
        for (const auto& round : recorder.Rounds())
        {
            rounds.push_back(GameRecorder::ToJson(round));
        }
        line["rounds"] = std::move(rounds);
        table.Line = line.dump() + '\n';
    }
    else
    {
        table.Line =
            fmt::format("game {}{}: winner={} southNorthPoints={} eastWestPoints={} roundsPlayed={}\n", index,
                        swapped ? " swapped" : "", PlayerPositionExtensions::Name(result.Winner()),
                        result.SouthNorthPoints, result.EastWestPoints, result.RoundsPlayed);
    }
    return table;
}

RunTotals Simulation::Run(std::ostream& games, std::ostream& summary)
{
    // Set once before any worker starts, since it applies to all tables.
    EngineSettings::AnnounceEnabled = options.Declarations;
    const std::uint64_t firstSeed = options.Seed.value_or(std::random_device()());

    RunTotals totals;
    totals.Duplicate = options.Duplicate;
    // A fresh game starts at round 1. A saved one brings its own round number, which the deal
    // counts below subtract.
    const Game::RoundState start = savedGame.value_or(
        Game::RoundState(options.FirstToPlay, 1, 0, 0, 0, options.Target, Game::GameState::Unknown));
    // A saved game is one game, whatever number was asked for.
    const int gameCount = savedGame.has_value() ? 1 : options.Games;
    const int tablesPerGame = options.Duplicate ? 2 : 1;
    const int tableCount = gameCount * tablesPerGame;

    // The tables are shared out among the threads as they come free; each result has its place,
    // so the report is written in game order whatever thread played what.
    std::vector<PlayedTable> tables(static_cast<std::size_t>(tableCount));
    // An exception leaving a thread's function would end the whole program, so each is stored
    // under its table and thrown later by the calling thread.
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(tableCount));
    std::atomic<int> next{0};
    const auto work = [&]
    {
        // The atomic step hands each number to exactly one thread, and a thread writes only to the
        // places of its own tables, so the vectors need no lock. They must not be resized while
        // work runs.
        for (int table = next++; table < tableCount; table = next++)
        {
            // With two tables per game, table 5 is game 2 with seats swapped (5 / 2 = 2, remainder
            // 1). With one table per game the remainder is always 0, so nothing is swapped.
            const int index = table / tablesPerGame;
            // Each game has a seed of its own, so that "--seed <its seed> --games 1" plays it again alone.
            const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(index);
            try
            {
                tables[static_cast<std::size_t>(table)] =
                    PlayTable(index, table % tablesPerGame == 1, seed, start);
            }
            catch (...)
            {
                failures[static_cast<std::size_t>(table)] = std::current_exception();
            }
        }
    };
    // The library may report 0 when it cannot tell, which counts as one thread.
    const int hardware = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // There are never more threads than tables: no job count on 8 hardware threads with 3 tables
    // gives 3. The inner maximum keeps the upper bound at 1 or more, as clamp requires.
    const int threads = std::clamp(options.Jobs > 0 ? options.Jobs : hardware, 1, std::max(1, tableCount));
    const auto started = std::chrono::steady_clock::now();
    if (threads == 1)
    {
        work();
    }
    else
    {
        // The jthreads join when this vector leaves its block, so the time taken below covers all
        // tables and the results can be read without locks.
        std::vector<std::jthread> workers;
        for (int thread = 0; thread < threads; ++thread)
        {
            workers.emplace_back(work);
        }
    }
    totals.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    for (int table = 0; table < tableCount; ++table)
    {
        // The first failure in table order is the one thrown, whichever happened first in time;
        // later ones are dropped and no summary is written.
        if (failures[static_cast<std::size_t>(table)])
        {
            // What was played before the failing game is still reported, as a single thread would.
            games.flush();
            std::rethrow_exception(failures[static_cast<std::size_t>(table)]);
        }
        const auto& played = tables[static_cast<std::size_t>(table)];
        const auto& result = played.Result;
        const bool swapped = table % tablesPerGame == 1;
        ++totals.Games;
        const bool southNorthWon = result.Winner() == Players::PlayerPosition::SouthNorthTeam;
        (southNorthWon ? totals.SouthNorthWins : totals.EastWestWins) += 1;
        // The first team sits South–North at the plain table and East–West at the swapped one, so
        // it wins when exactly one of the two flags is true. A swapped table won by East–West
        // counts for it.
        totals.FirstTeamWins += southNorthWon != swapped ? 1 : 0;
        totals.RoundsPlayed += result.RoundsPlayed;
        // A game resumed at round 5 that ends with 12 counts 7 deals, those before the save left
        // out.
        totals.Deals += std::max(result.RoundsPlayed - start.RoundNumber, 0);
        games << played.Line;
        if (swapped)
        {
            // The deals both tables reached: the first team's points minus the other's, per deal.
            const auto& first = tables[static_cast<std::size_t>(table - 1)];
            // RoundsPlayed is one past the last deal: tables that ended with 12 and 10 are
            // compared up to deal 9.
            const int lastDeal = std::min(first.Result.RoundsPlayed, result.RoundsPlayed) - 1;
            for (int deal = start.RoundNumber; deal <= lastDeal; ++deal)
            {
                // A round beyond the recorded ones counts as 0.
                const auto at = [deal](const PlayedTable& of)
                {
                    return static_cast<std::size_t>(deal) < of.RoundDifferences.size()
                               ? of.RoundDifferences[static_cast<std::size_t>(deal)]
                               : 0;
                };
                // Both values are South–North minus East–West, so the swapped one has the first
                // team's sign reversed. With +40 and −20 the first team gained 40 and 20, and (40
                // + 20) / 2 = 30; equal values at both tables give 0.
                totals.DealDifferences.push_back((at(first) - at(played)) / 2.0);
            }
        }
    }
    games.flush();
    summary << SummaryLine(totals) << '\n';
    summary.flush();
    return totals;
}

std::array<std::string, 4> Simulation::SwappedSeats(const std::array<std::string, 4>& seats)
{
    // Each seat trades with its neighbour, which moves both partners of a team to the other side:
    // a, b, c, d becomes b, a, d, c. Doing it twice restores the order.
    return {seats[1], seats[0], seats[3], seats[2]};
}

double Simulation::PointsPerDeal(const RunTotals& totals)
{
    if (totals.DealDifferences.empty())
    {
        return 0.0;
    }
    double sum = 0;
    for (const double difference : totals.DealDifferences)
    {
        sum += difference;
    }
    return sum / static_cast<double>(totals.DealDifferences.size());
}

double Simulation::PointsPerDealHalfWidth95(const RunTotals& totals)
{
    const auto count = totals.DealDifferences.size();
    // The spread needs at least two values, as the sum of squares is divided by the count minus
    // one.
    if (count < 2)
    {
        return 0.0;
    }
    const double mean = PointsPerDeal(totals);
    double squares = 0;
    for (const double difference : totals.DealDifferences)
    {
        squares += (difference - mean) * (difference - mean);
    }
    const double deviation = std::sqrt(squares / static_cast<double>(count - 1));
    // The normal approximation for the mean: differences 10 and 30 have mean 20 and deviation
    // 14.14, and 1.96 × 14.14 / 1.414 gives about 19.6.
    return 1.959963984540054 * deviation / std::sqrt(static_cast<double>(count));
}

std::string Simulation::SummaryLine(const RunTotals& totals)
{
    const auto DuplicateSummary = [](const RunTotals& of)
    {
        // The first team's wins are put in the South–North field of a temporary total, so the same
        // two rate functions serve both teams.
        RunTotals firstTeam;
        firstTeam.Games = of.Games;
        firstTeam.SouthNorthWins = of.FirstTeamWins;
        return fmt::format(
            " firstTeamWins={} firstTeamWinRate={:.4f} firstTeamCi95={:.4f} deals={} pointsPerDeal={:.2f} "
            "pointsPerDealCi95={:.2f}",
            of.FirstTeamWins, SouthNorthWinRate(firstTeam), WinRateHalfWidth95(firstTeam),
            of.DealDifferences.size(), PointsPerDeal(of), PointsPerDealHalfWidth95(of));
    };
    // The floor only keeps the two rates from dividing by zero; the seconds printed are the
    // measured ones.
    const double seconds = std::max(totals.Seconds, 1e-9);
    const double meanRounds =
        totals.Games > 0 ? static_cast<double>(totals.RoundsPlayed) / totals.Games : 0.0;
    return fmt::format("summary: games={} southNorthWins={} eastWestWins={} meanRounds={:.2f} seconds={:.6f} "
                       "gamesPerSecond={:.0f} dealsPerSecond={:.0f} southNorthWinRate={:.4f} ci95={:.4f}",
                       totals.Games, totals.SouthNorthWins, totals.EastWestWins, meanRounds, totals.Seconds,
                       totals.Games / seconds, static_cast<double>(totals.Deals) / seconds,
                       SouthNorthWinRate(totals), WinRateHalfWidth95(totals)) +
           (totals.Duplicate ? DuplicateSummary(totals) : std::string());
}

double Simulation::SouthNorthWinRate(const RunTotals& totals)
{
    return totals.Games > 0 ? static_cast<double>(totals.SouthNorthWins) / totals.Games : 0.0;
}

double Simulation::WinRateHalfWidth95(const RunTotals& totals)
{
    if (totals.Games <= 0)
    {
        return 0.0;
    }
    constexpr double z = 1.959963984540054;
    const double n = totals.Games;
    const double p = SouthNorthWinRate(totals);
    // Half the width of the Wilson interval: 50 wins in 100 games give about 0.096. Unlike the
    // plain formula it does not shrink to zero when all games are won or lost: 10 wins in 10 still
    // give about 0.139.
    return z / (1.0 + z * z / n) * std::sqrt(p * (1.0 - p) / n + z * z / (4.0 * n * n));
}

} // namespace BeloteSim
