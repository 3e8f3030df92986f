/*
 * Plays seeded games through ServerSimulation and checks its two output streams, its trace file
 * and its saved games. The save tests chain three steps: ServerSimulation stops after a given
 * number of cards and writes a file, SavedGameFormat reads it back, and Simulation resumes that
 * state with a JSON log whose cards are compared with the stored ones. The files go to one folder
 * under the test output directory, under a different name in each test.
 */
#include "ServerSimulation.h"
#include "Simulation.h"

#include "engine/EngineSettings.h"
#include "network/SavedGameFormat.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

using BeloteSim::ServerSimulation;
using BeloteSim::Simulation;
using BeloteSim::SimulatorOptions;

namespace
{

class ServerSimulationRun : public testing::Test
{
protected:
    // The switch is static and outlives a test, so it is put back on for whatever runs next in the
    // same process.
    void TearDown() override { Belot::Engine::EngineSettings::AnnounceEnabled = true; }

    static SimulatorOptions ServerOptions(int games, std::uint64_t seed)
    {
        SimulatorOptions options;
        options.ViaServer = true;
        options.Games = games;
        options.Seed = seed;
        options.Target = 201;
        return options;
    }

    // Creates the folder but not the file; a file left there by an earlier run stays until it is
    // removed or overwritten.
    static std::string OutputFile(const std::string& name)
    {
        const auto directory = std::filesystem::path(BELOTE_TEST_OUTPUT_DIR) / "belote-sim";
        std::filesystem::create_directories(directory);
        return (directory / name).string();
    }

    // A final newline adds no empty line: "a\nb\n" gives two items, and an empty text gives none.
    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);)
        {
            lines.push_back(line);
        }
        return lines;
    }

    // Plays a saved game to its end with the JSON log and gives the game's line.
    static nlohmann::ordered_json ResumeWithTheLog(const std::string& file,
                                                   const Belot::Engine::Game::RoundState& saved)
    {
        SimulatorOptions resume;
        resume.ResumeFile = file;
        resume.Seed = 1;
        resume.Json = true;
        std::ostringstream games;
        std::ostringstream summary;
        const auto totals = Simulation(resume, saved).Run(games, summary);
        EXPECT_EQ(totals.Games, 1);
        // at() throws when the run wrote no line, so the test fails there instead of reading past
        // the end.
        return nlohmann::ordered_json::parse(Lines(games.str()).at(0));
    }

    // A file that cannot be opened gives an empty text, not an error, so the failure shows up in
    // the caller's checks.
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

} // namespace

TEST_F(ServerSimulationRun, PlaysWholeGamesThroughTheServerOneAfterAnother)
{
    std::ostringstream games;
    std::ostringstream summary;

    const auto totals = ServerSimulation(ServerOptions(3, 12)).Run(games, summary);

    EXPECT_EQ(totals.Games, 3);
    // The games kept the run's pace of their own; the process's defaults are untouched.
    EXPECT_EQ(Belot::Engine::EngineSettings::DefaultThinkPace(), (Belot::Engine::ThinkPace{200, 1000}));
    EXPECT_EQ(totals.SouthNorthWins + totals.EastWestWins, 3);
    const auto lines = Lines(games.str());
    // An ASSERT, because the next check indexes the third line.
    ASSERT_EQ(lines.size(), 3u);
    // rfind from position 0 tests for a prefix. Games are numbered from 0, so the third line is
    // game 2.
    EXPECT_EQ(lines[2].rfind("game 2: winner=", 0), 0u) << lines[2];
    EXPECT_EQ(summary.str(), Simulation::SummaryLine(totals) + "\n");
}

TEST_F(ServerSimulationRun, TheSameSeedDealsTheSameGames)
{
    std::ostringstream first;
    std::ostringstream second;
    std::ostringstream summary;

    // Both runs share the summary stream, which is not compared: its line carries elapsed seconds
    // and speeds, which vary between equal runs.
    ServerSimulation(ServerOptions(3, 40)).Run(first, summary);
    ServerSimulation(ServerOptions(3, 40)).Run(second, summary);

    EXPECT_EQ(first.str(), second.str());
}

TEST_F(ServerSimulationRun, TheTraceHoldsEveryMessageOfTheGameInOrder)
{
    auto options = ServerOptions(1, 7);
    options.TraceFile = OutputFile("trace.jsonl");
    std::ostringstream games;
    std::ostringstream summary;

    ServerSimulation(options).Run(games, summary);

    const auto lines = Lines(ReadFile(*options.TraceFile));
    ASSERT_GT(lines.size(), 100u);
    std::vector<std::string> events;
    int southPlays = 0;
    int sentPlays = 0;
    for (const auto& line : lines)
    {
        const auto message = nlohmann::ordered_json::parse(line);
        std::vector<std::string> keys;
        for (const auto& item : message.items())
        {
            keys.push_back(item.key());
        }
        // Compares the order of the keys as well as their names, since ordered_json keeps them as
        // they stand in the line.
        ASSERT_EQ(keys, (std::vector<std::string>{"dir", "event", "body"})) << line;
        events.push_back(message["dir"].get<std::string>() + " " + message["event"].get<std::string>());
        // Counts the cards the client sent. Each should come back as a "Played" message for
        // position 1, so the two counts must agree at the end.
        sentPlays += message["event"] == "Play" ? 1 : 0;
        if (message["event"] == "Played" && message["body"]["playerPosition"] == 1)
        {
            ++southPlays;
            const auto& card = message["body"]["card"];
            EXPECT_TRUE(card.contains("suit") && card.contains("type")) << line;
        }
    }
    EXPECT_EQ(events[0], "recv Reconnect");
    EXPECT_EQ(events[1], "send FindRoom");
    EXPECT_EQ(events[2], "recv JoinRoom");
    EXPECT_EQ(events[3], "recv GetCards");
    EXPECT_EQ(events.back(), "recv GameEnd");
    EXPECT_EQ(sentPlays, southPlays);
    // Without this, a trace holding no plays at all would pass the comparison above as 0 == 0.
    EXPECT_GT(southPlays, 0);
}

TEST_F(ServerSimulationRun, SavingAfterACardWritesWhatThePauseStoredAndAResumePlaysItOut)
{
    auto options = ServerOptions(1, 9);
    // 13 cards are three full tricks of four and the first card of the fourth, so the game is
    // saved in the middle of a trick.
    options.SaveAfterCards = 13;
    options.SaveFile = OutputFile("saved.json");
    // A file from an earlier run could otherwise be read as if this run had written it.
    std::filesystem::remove(options.SaveFile);
    std::ostringstream games;
    std::ostringstream summary;

    ServerSimulation(options).Run(games, summary);

    // A run that ends in a save reports only this line: no game result and no summary.
    EXPECT_EQ(games.str(), "saved: cards=13 file=" + options.SaveFile + "\n");
    EXPECT_TRUE(summary.str().empty());
    const auto saved = Network::SavedGameFormat::Read(ReadFile(options.SaveFile));
    ASSERT_EQ(saved.PlayerPlayedCards.size(), 13u);

    const auto game = ResumeWithTheLog(options.SaveFile, saved);

    // The resume options set no target, yet the log must show the 201 that the saved game was
    // being played to.
    EXPECT_EQ(game["target"], 201);
    const auto& round = game["rounds"][0];
    EXPECT_EQ(round["roundNumber"], saved.RoundNumber);
    // The log covers the whole round: the 13 stored cards followed by the 19 played after the
    // resume.
    ASSERT_EQ(round["plays"].size(), 32u);
    for (std::size_t index = 0; index < saved.PlayerPlayedCards.size(); ++index)
    {
        EXPECT_EQ(round["plays"][index]["card"], saved.PlayerPlayedCards[index].Card->ToString()) << index;
    }
}

TEST_F(ServerSimulationRun, ARoundSavedAfterItsLastCardIsLoggedWithItsCardsAndDeclarations)
{
    // Given a game saved once the 32 cards of its first round are down, before the round is scored
    auto options = ServerOptions(1, 9);
    options.SaveAfterCards = 32;
    options.SaveFile = OutputFile("saved-after-32.json");
    std::ostringstream games;
    std::ostringstream summary;
    ServerSimulation(options).Run(games, summary);
    const auto saved = Network::SavedGameFormat::Read(ReadFile(options.SaveFile));
    ASSERT_EQ(saved.PlayerPlayedCards.size(), 32u);

    // When it is resumed with the JSON log, which replays every card without asking a seat
    const auto game = ResumeWithTheLog(options.SaveFile, saved);

    // Then the round's log holds its 32 cards and the declarations that make up its totals
    const auto& round = game["rounds"][0];
    ASSERT_EQ(round["plays"].size(), 32u);
    for (std::size_t index = 0; index < saved.PlayerPlayedCards.size(); ++index)
    {
        EXPECT_EQ(round["plays"][index]["card"], saved.PlayerPlayedCards[index].Card->ToString()) << index;
    }
    int counted = 0;
    for (const auto& announce : round["announces"])
    {
        counted += announce["active"] == true ? announce["value"].get<int>() : 0;
    }
    // Takes the card points and any capot out of both teams' totals, leaving the declarations.
    // Totals that add up to 212 without a capot leave 212 - 162 = 50, which the active announces
    // must also add up to.
    const int declared = round["southNorthTotalInRoundPoints"].get<int>() +
                         round["eastWestTotalInRoundPoints"].get<int>() - 162 -
                         round["southNorthCapot"].get<int>() - round["eastWestCapot"].get<int>();
    // Makes sure this seed deals a round with declarations; with none, the next check would pass
    // as 0 == 0. If a change in dealing makes this fail, the test needs another seed.
    EXPECT_GT(declared, 0);
    EXPECT_EQ(counted, declared);
}

TEST_F(ServerSimulationRun, AGameThatEndsBeforeTheCardToSaveAfterIsAnError)
{
    auto options = ServerOptions(1, 9);
    // Far more cards than a game to 201 lasts, so the game ends before the save is due and Run has
    // to throw.
    options.SaveAfterCards = 100000;
    options.SaveFile = OutputFile("never.json");
    std::ostringstream games;
    std::ostringstream summary;

    EXPECT_THROW(ServerSimulation(options).Run(games, summary), std::runtime_error);
}
