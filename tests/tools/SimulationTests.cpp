/*
 * Tests the in-process simulator from its figures up to its command line. The summary tests fill
 * in RunTotals by hand and play no game. The run tests play seeded games into string streams, then
 * check the returned totals or read the text or JSON lines back. The last test hands CommandLine a
 * stored round that the engine rejects and checks the exit status and both streams.
 */
#include "Simulation.h"

#include "CommandLine.h"
#include "engine/EngineSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <sstream>

using BeloteSim::CommandLine;
using BeloteSim::RunTotals;
using BeloteSim::Simulation;
using BeloteSim::SimulatorOptions;

namespace
{

class SimulationRun : public testing::Test
{
protected:
    // The switch is static, so a run with declarations off must not leave it off for the tests
    // that follow.
    void TearDown() override { Belot::Engine::EngineSettings::AnnounceEnabled = true; }
};

} // namespace

// The figures follow from the totals: 43 / 4 = 10.75 rounds, 4 / 0.5 = 8 games and 39 / 0.5 = 78
// deals per second, and a win rate of 1 / 4. The text is compared whole, so the order of the
// fields and their number of decimals are fixed too.
TEST(SimulationSummary, HasTheFormThatScriptsRead)
{
    RunTotals totals;
    totals.Games = 4;
    totals.SouthNorthWins = 1;
    totals.EastWestWins = 3;
    totals.RoundsPlayed = 43;
    totals.Deals = 39;
    totals.Seconds = 0.5;

    EXPECT_EQ(Simulation::SummaryLine(totals),
              "summary: games=4 southNorthWins=1 eastWestWins=3 meanRounds=10.75 "
              "seconds=0.500000 gamesPerSecond=8 dealsPerSecond=78 southNorthWinRate=0.2500 ci95=0.3269");
}

// The expected half widths are those of the Wilson score interval with z = 1.96. For 0 wins in 10
// games it gives 1.96 / 1.38416 * sqrt(3.8416 / 400) = 0.1388, where the simpler normal formula
// would give 0. For 5000 wins in 10000 games both give about 0.0098.
TEST(SimulationSummary, TheWinRateIntervalNarrowsWithTheGamesAndStaysOpenAtTheExtremes)
{
    RunTotals even;
    even.Games = 10000;
    even.SouthNorthWins = 5000;
    RunTotals oneSided;
    oneSided.Games = 10;
    oneSided.EastWestWins = 10;

    EXPECT_DOUBLE_EQ(Simulation::SouthNorthWinRate(even), 0.5);
    EXPECT_NEAR(Simulation::WinRateHalfWidth95(even), 0.0098, 0.0001);
    EXPECT_DOUBLE_EQ(Simulation::SouthNorthWinRate(oneSided), 0.0);
    EXPECT_NEAR(Simulation::WinRateHalfWidth95(oneSided), 0.1388, 0.0001);
    // With no games played the result must be 0, not the NaN of a division by zero.
    EXPECT_DOUBLE_EQ(Simulation::WinRateHalfWidth95(RunTotals()), 0.0);
}

TEST_F(SimulationRun, CountsEveryGameAndEveryDeal)
{
    SimulatorOptions options;
    options.Games = 30;
    options.Seed = 11;
    options.Target = 201;
    options.Seats = {"random", "random", "random", "random"};
    std::ostringstream games;
    std::ostringstream summary;

    const auto totals = Simulation(options).Run(games, summary);

    EXPECT_EQ(totals.Games, 30);
    EXPECT_EQ(totals.SouthNorthWins + totals.EastWestWins, 30);
    // Every game starts at round 1, so each reports one more than it dealt.
    EXPECT_EQ(totals.RoundsPlayed - totals.Deals, 30);
    // More deals than games means that at least one game went past its first deal, so the two
    // counts are really told apart.
    EXPECT_GT(totals.Deals, 30);
    std::istringstream lines(games.str());
    std::string line;
    int count = 0;
    std::int64_t rounds = 0;
    while (std::getline(lines, line))
    {
        // The starting values are ones a valid line would not give, so a field that was not read
        // cannot pass for a result.
        int game = -1;
        char winner[16] = {};
        int southNorth = -1;
        int eastWest = -1;
        int played = -1;
        char rest = 0;
        // The closing %c catches trailing text: a clean line converts 5 fields, and one more
        // character after the last number would make it 6. %15s leaves room for the terminating
        // zero in the 16-character buffer.
        ASSERT_EQ(std::sscanf(line.c_str(),
                              "game %d: winner=%15s southNorthPoints=%d eastWestPoints=%d roundsPlayed=%d%c",
                              &game, winner, &southNorth, &eastWest, &played, &rest),
                  5)
            << line;
        // Games are numbered from 0 and written in the order played.
        EXPECT_EQ(game, count);
        EXPECT_TRUE(std::string(winner) == "SouthNorthTeam" || std::string(winner) == "EastWestTeam") << line;
        // Ties the named winner to the points: SouthNorthTeam needs strictly more than the other
        // side, and any other score must name EastWestTeam.
        EXPECT_EQ(std::string(winner) == "SouthNorthTeam", southNorth > eastWest) << line;
        rounds += played;
        ++count;
    }
    EXPECT_EQ(count, 30);
    // The rounds added up from the lines must match the total that Run counted itself.
    EXPECT_EQ(rounds, totals.RoundsPlayed);
    EXPECT_EQ(summary.str(), Simulation::SummaryLine(totals) + "\n");
}

TEST_F(SimulationRun, DeclarationsOffLeaveOnlyBelote)
{
    SimulatorOptions options;
    options.Games = 5;
    options.Seed = 3;
    options.Declarations = false;
    options.Json = true;
    std::ostringstream games;
    std::ostringstream summary;

    Simulation(options).Run(games, summary);

    const auto text = games.str();
    // Searches the whole log, so neither word may turn up in any key or value of the five games.
    EXPECT_EQ(text.find("Sequence"), std::string::npos);
    EXPECT_EQ(text.find("Four"), std::string::npos);
    // The log is written without spaces, so the key and its value can be sought as one piece of
    // text.
    EXPECT_NE(text.find("\"declarations\":false"), std::string::npos);
}

TEST_F(SimulationRun, JsonKeysComeInThePublishedOrder)
{
    SimulatorOptions options;
    options.Games = 2;
    options.Seed = 8;
    options.Json = true;
    std::ostringstream games;
    std::ostringstream summary;

    Simulation(options).Run(games, summary);

    std::istringstream lines(games.str());
    std::string line;
    const std::vector<std::string> gameKeys{"game",         "seed",   "target",           "declarations",
                                            "seats",        "winner", "southNorthPoints", "eastWestPoints",
                                            "roundsPlayed", "rounds"};
    const std::vector<std::string> roundKeys{"roundNumber",
                                             "firstInRound",
                                             "deck",
                                             "bidCard",
                                             "bids",
                                             "contract",
                                             "plays",
                                             "tricks",
                                             "announces",
                                             "southNorthPoints",
                                             "eastWestPoints",
                                             "southNorthTotalInRoundPoints",
                                             "eastWestTotalInRoundPoints",
                                             "southNorthCapot",
                                             "eastWestCapot",
                                             "noTricksForOneOfTheTeams"};
    // Gives the keys as they stand in the text. This relies on ordered_json, since the plain json
    // type sorts its keys and would hide a wrong order.
    const auto keysOf = [](const nlohmann::ordered_json& object)
    {
        std::vector<std::string> keys;
        for (const auto& item : object.items())
        {
            keys.push_back(item.key());
        }
        return keys;
    };
    int count = 0;
    while (std::getline(lines, line))
    {
        const auto game = nlohmann::ordered_json::parse(line);
        EXPECT_EQ(keysOf(game), gameKeys);
        for (const auto& round : game["rounds"])
        {
            EXPECT_EQ(keysOf(round), roundKeys);
            EXPECT_EQ(keysOf(round["contract"]), (std::vector<std::string>{"player", "type", "takeCard"}));
            for (const auto& play : round["plays"])
            {
                EXPECT_EQ(keysOf(play),
                          (std::vector<std::string>{"player", "card", "trick", "belote", "rebelote"}));
            }
            // A round without announces checks nothing here; the loop relies on the seeded games
            // to hold some.
            for (const auto& announce : round["announces"])
            {
                EXPECT_EQ(keysOf(announce),
                          (std::vector<std::string>{"player", "type", "card", "value", "active"}));
            }
        }
        ++count;
    }
    // Without the count, an empty output would skip the loop and pass.
    EXPECT_EQ(count, 2);
}

TEST_F(SimulationRun, TheBotPlaysEverySeatByDefault)
{
    SimulatorOptions options;
    options.Games = 20;
    options.Seed = 21;
    options.Target = 501;
    std::ostringstream games;
    std::ostringstream summary;

    const auto totals = Simulation(options).Run(games, summary);

    // Seats is not set above, so this checks the default that the run was given.
    EXPECT_EQ(options.Seats, (std::array<std::string, 4>{"bot", "bot", "bot", "bot"}));
    EXPECT_EQ(totals.Games, 20);
    EXPECT_EQ(totals.SouthNorthWins + totals.EastWestWins, 20);
}

TEST_F(SimulationRun, TheBotBeatsTheRandomPlayer)
{
    SimulatorOptions options;
    options.Games = 200;
    options.Seed = 5;
    options.Target = 501;
    // The seats alternate between the teams, so the two bots are partners and their wins count as
    // South-North's.
    options.Seats = {"bot", "random", "bot", "random"};
    std::ostringstream games;
    std::ostringstream summary;

    const auto totals = Simulation(options).Run(games, summary);

    // Asks for the win rate less its half width to stay above one half, so a narrow lead is not
    // enough. Over 200 games the half width is about 0.068 near an even score, so 114 wins pass
    // (0.570 - 0.068) and 113 do not.
    EXPECT_GT(Simulation::SouthNorthWinRate(totals) - Simulation::WinRateHalfWidth95(totals), 0.5);
}

// A stored round the saved-game reader would refuse, handed straight to the engine: five cards
// dealt to each seat but no deck to turn a card up from.
TEST_F(SimulationRun, AnEngineErrorPrintsItsMessageAndExitsWith1)
{
    using namespace Belot::Engine;
    Game::RoundState state(Players::PlayerPosition::South, 1, 0, 0, 0, 101, Game::GameState::Bid);
    for (std::size_t seat = 0; seat < 4; ++seat)
    {
        for (std::size_t card = 0; card < 5; ++card)
        {
            // Gives each seat five cards of its own: seat 0 gets cards 0 to 4 and seat 3 gets 15
            // to 19. The state holds pointers into AllCards, not copies.
            state.PlayerCards[seat].push_back(&Cards::Card::AllCards[seat * 5 + card]);
        }
    }
    SimulatorOptions options;
    options.Seed = 1;
    std::ostringstream out;
    std::ostringstream errors;

    // Play is expected to turn the engine's error into a status and a message; an exception that
    // got out would fail the test here.
    const int status = CommandLine::Play(options, state, out, errors);

    EXPECT_EQ(status, 1);
    EXPECT_EQ(errors.str(), "The stored round cannot be resumed: its deck is missing.\n");
    // Nothing may reach the normal output, so a script reading it does not mistake a failed resume
    // for a result.
    EXPECT_EQ(out.str(), "");
}
