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
#include <cmath>
#include <memory>
#include <random>
#include <utility>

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

RunTotals Simulation::Run(std::ostream& games, std::ostream& summary)
{
    // The games run on this thread without think pauses, whatever the process's defaults are.
    const EngineSettings::ScopedThinkPace noPause({0, 0});
    EngineSettings::AnnounceEnabled = options.Declarations;
    const std::uint64_t firstSeed = options.Seed.value_or(std::random_device()());

    RunTotals totals;
    const Game::RoundState start = savedGame.value_or(
        Game::RoundState(options.FirstToPlay, 1, 0, 0, 0, options.Target, Game::GameState::Unknown));
    const int gameCount = savedGame.has_value() ? 1 : options.Games;
    for (int index = 0; index < gameCount; ++index)
    {
        // Each game has a seed of its own, so that "--seed <its seed> --games 1" plays it again alone.
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(index);
        Cards::ThreadSafeRandom::ReseedCurrentThread(seed);
        std::array<std::unique_ptr<Players::IPlayer>, 4> players;
        for (std::size_t seat = 0; seat < 4; ++seat)
        {
            players[seat] = SeatFactory::Create(options.Seats[seat]);
        }

        PlayedGame played;
        GameRecorder recorder;
        if (options.Json)
        {
            std::array<std::unique_ptr<GameRecorder::RecordingSeat>, 4> seats;
            for (std::size_t seat = 0; seat < 4; ++seat)
            {
                seats[seat] =
                    std::make_unique<GameRecorder::RecordingSeat>(*players[seat], recorder, seat == 0);
            }
            played = Play<Players::IPlayer>({seats[0].get(), seats[1].get(), seats[2].get(), seats[3].get()},
                                            start, &recorder);
        }
        else
        {
            played = Play<Players::IPlayer>(
                {players[0].get(), players[1].get(), players[2].get(), players[3].get()}, start, nullptr);
        }

        const auto& result = played.Result;
        ++totals.Games;
        (result.Winner() == Players::PlayerPosition::SouthNorthTeam ? totals.SouthNorthWins
                                                                    : totals.EastWestWins) += 1;
        totals.RoundsPlayed += result.RoundsPlayed;
        totals.Deals += std::max(result.RoundsPlayed - start.RoundNumber, 0);
        totals.Seconds += played.Seconds;

        if (options.Json)
        {
            nlohmann::ordered_json line;
            line["game"] = index;
            line["seed"] = seed;
            line["target"] = start.MaxScore;
            line["declarations"] = options.Declarations;
            line["seats"] = options.Seats;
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
            games << line.dump() << '\n';
        }
        else
        {
            games << fmt::format("game {}: winner={} southNorthPoints={} eastWestPoints={} roundsPlayed={}\n",
                                 index, PlayerPositionExtensions::Name(result.Winner()),
                                 result.SouthNorthPoints, result.EastWestPoints, result.RoundsPlayed);
        }
    }
    games.flush();
    summary << SummaryLine(totals) << '\n';
    summary.flush();
    return totals;
}

std::string Simulation::SummaryLine(const RunTotals& totals)
{
    const double seconds = std::max(totals.Seconds, 1e-9);
    const double meanRounds =
        totals.Games > 0 ? static_cast<double>(totals.RoundsPlayed) / totals.Games : 0.0;
    return fmt::format("summary: games={} southNorthWins={} eastWestWins={} meanRounds={:.2f} seconds={:.6f} "
                       "gamesPerSecond={:.0f} dealsPerSecond={:.0f} southNorthWinRate={:.4f} ci95={:.4f}",
                       totals.Games, totals.SouthNorthWins, totals.EastWestWins, meanRounds, totals.Seconds,
                       totals.Games / seconds, static_cast<double>(totals.Deals) / seconds,
                       SouthNorthWinRate(totals), WinRateHalfWidth95(totals));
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
    return z / (1.0 + z * z / n) * std::sqrt(p * (1.0 - p) / n + z * z / (4.0 * n * n));
}

} // namespace BeloteSim
