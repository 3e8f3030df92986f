#include "engine/mechanics/BelotGame.h"

#include "engine/cards/ThreadSafeRandom.h"
#include "engine/players/PlayerPositionExtensions.h"

#include "ScriptedPlayer.h"
#include "TestCards.h"
#include "ZeroThinkTime.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Belot::Engine;
using Belot::Engine::Tests::C;
using Belot::Engine::Tests::Hand;
using Belot::Engine::Tests::ScriptedPlayer;
using Game::Bid;
using Game::BidType;
using Game::GameState;
using Game::RoundState;
using GameMechanics::BelotGame;
using Players::BidDecision;
using Players::PlayerPosition;

namespace
{

// Stops a game from inside a seat once the test has seen what it needs.
struct StopTheGame
{
};

class WholeGame : public Belot::Engine::Tests::ZeroThinkTime
{
protected:
    void SetUp() override
    {
        ZeroThinkTime::SetUp();
        Cards::ThreadSafeRandom::ReseedCurrentThread(77);
    }

    // A round about to be played with every card dealt: one team holds all eight trumps (Hearts)
    // and takes every trick.
    static RoundState DealtRound(PlayerPosition trumpHolder, PlayerPosition taker, int southNorth,
                                 int eastWest)
    {
        RoundState state(PlayerPosition::South, 6, southNorth, eastWest, 0, 1510, GameState::Bid,
                         {Bid(PlayerPosition::South, BidType::Hearts, nullptr, false)});
        std::vector<Cards::CardCollection> hands{Hand({"7C", "8C", "9C", "10D", "7S", "9S", "JS", "KS"}),
                                                 Hand({"10C", "JC", "QC", "7D", "8D", "AD", "8S", "10S"}),
                                                 Hand({"KC", "AC", "9D", "JD", "QD", "KD", "QS", "AS"})};
        hands.insert(hands.begin() + Players::PlayerPositionExtensions::Index(trumpHolder),
                     Hand({"7H", "8H", "9H", "10H", "JH", "QH", "KH", "AH"}));
        for (std::size_t seat = 0; seat < 4; ++seat)
        {
            state.PlayerCards[seat].assign(hands[seat].begin(), hands[seat].end());
        }
        state.Deck.emplace();
        state.Deck->currentCardIndex = 32;
        state.BidCard = C("7H");
        state.Contract = Bid(taker, BidType::Hearts, C("7H"), true);
        return state;
    }

    ScriptedPlayer south, east, north, west;
    BelotGame game{south, east, north, west};
};

} // namespace

TEST_F(WholeGame, TheGameEndsWhenATeamPassesTheTargetAheadOnARoundThatCreditedIt)
{
    const auto result = game.PlayGame(DealtRound(PlayerPosition::South, PlayerPosition::South, 1500, 1490));

    EXPECT_EQ(result.Winner(), PlayerPosition::SouthNorthTeam);
    EXPECT_EQ(result.RoundsPlayed, 7);
    EXPECT_GT(result.SouthNorthPoints, 1510);
    EXPECT_EQ(result.EastWestPoints, 1490);
    for (auto* player : {&south, &east, &north, &west})
    {
        ASSERT_EQ(player->Games.size(), 1u);
        EXPECT_EQ(player->Games[0], result);
    }
    EXPECT_EQ(game.GetRoundState().SouthNorthPoints, result.SouthNorthPoints);
}

TEST_F(WholeGame, ALeaderOverTheTargetGoesOnWhenTheRoundCreditedHimNothing)
{
    // South–North stand at 1600 but South's contract fails against East's trumps.
    int roundsAsked = 0;
    south.Bid = [&](const Players::PlayerGetBidContext& context) -> BidDecision
    {
        ++roundsAsked;
        EXPECT_EQ(context.RoundNumber, 7);
        EXPECT_EQ(context.SouthNorthPoints, 1600);
        EXPECT_GT(context.EastWestPoints, 1000);
        throw StopTheGame();
    };

    EXPECT_THROW(game.PlayGame(DealtRound(PlayerPosition::East, PlayerPosition::South, 1600, 1000)),
                 StopTheGame);

    EXPECT_EQ(roundsAsked, 1);
    ASSERT_EQ(south.Rounds.size(), 1u);
    EXPECT_EQ(south.Rounds[0].SouthNorthPoints, 0);
    EXPECT_TRUE(south.Games.empty());
}

// Between the last round's score and the end of the game the seats hear the round's end, with the
// winning totals already in the state: a copy saved then must not be resumed as a game to go on.
TEST_F(WholeGame, AStateCopiedAfterTheWinningRoundIsNothingToResume)
{
    game.EnableRoundStateSnapshots();
    std::optional<RoundState> resumable{RoundState()};
    RoundState copy;
    north.RoundEnded = [&](const Game::RoundResult&)
    {
        resumable = game.GetResumableRoundStateSnapshot();
        copy = game.GetRoundStateSnapshot();
    };

    game.PlayGame(DealtRound(PlayerPosition::South, PlayerPosition::South, 1500, 1490));

    EXPECT_FALSE(resumable.has_value());
    EXPECT_GT(copy.SouthNorthPoints, 1510);
    EXPECT_FALSE(game.GetResumableRoundStateSnapshot().has_value());
}

TEST_F(WholeGame, AStateCopiedAfterARoundThatLeavesTheGameOpenCanBeResumed)
{
    // The leader stands over the target but his failed contract credited him nothing.
    game.EnableRoundStateSnapshots();
    std::optional<RoundState> resumable;
    north.RoundEnded = [&](const Game::RoundResult&)
    {
        resumable = game.GetResumableRoundStateSnapshot();
    };
    south.Bid = [](const Players::PlayerGetBidContext&) -> BidDecision
    {
        throw StopTheGame();
    };

    EXPECT_THROW(game.PlayGame(DealtRound(PlayerPosition::East, PlayerPosition::South, 1600, 1000)),
                 StopTheGame);

    ASSERT_TRUE(resumable.has_value());
    EXPECT_EQ(resumable->SouthNorthPoints, 1600);
    EXPECT_EQ(resumable->RoundNumber, 7);
}

TEST_F(WholeGame, TheDefendersWinWhenTheirCreditTakesThemOverTheTargetAndAhead)
{
    const auto result = game.PlayGame(DealtRound(PlayerPosition::East, PlayerPosition::South, 1400, 1300));

    EXPECT_EQ(result.Winner(), PlayerPosition::EastWestTeam);
    EXPECT_EQ(result.SouthNorthPoints, 1400);
    EXPECT_GT(result.EastWestPoints, 1510);
}

TEST_F(WholeGame, ARoundNobodyTookNeverEndsTheGame)
{
    RoundState state(PlayerPosition::West, 3, 1700, 0, 0, 1510, GameState::Unknown);
    south.Bid = [&](const Players::PlayerGetBidContext& context) -> BidDecision
    {
        if (context.RoundNumber == 5)
        {
            throw StopTheGame();
        }
        return {};
    };

    EXPECT_THROW(game.PlayGame(state), StopTheGame);

    EXPECT_TRUE(south.Games.empty());
    EXPECT_EQ(game.GetRoundState().RoundNumber, 5);
    // Each redeal is opened by the next seat.
    EXPECT_EQ(game.GetRoundState().FirstInRound, PlayerPosition::East);
}

TEST_F(WholeGame, PlayingWithAFirstSeatAndTargetKeepsBothInTheState)
{
    PlayerPosition firstBidder = PlayerPosition::Unknown;
    east.Bid = [&](const Players::PlayerGetBidContext& context) -> BidDecision
    {
        firstBidder = context.FirstToPlayInTheRound;
        EXPECT_EQ(game.GetRoundState().MaxScore, 201);
        throw StopTheGame();
    };

    EXPECT_THROW(game.PlayGame(PlayerPosition::East, 201), StopTheGame);

    EXPECT_EQ(firstBidder, PlayerPosition::East);
}

TEST_F(WholeGame, ASnapshotTakenWhileTheGameRunsIsAlwaysAResumableState)
{
    // Random seats on a game thread while another thread copies the state as often as it can.
    EngineSettings::TimeToThinkMin = 0;
    EngineSettings::TimeToThinkMax = 0;
    // The game holds its first bid until the first copy has been taken, so that copies are
    // taken while it runs however fast it is on this machine.
    std::atomic<bool> firstCopyTaken{false};
    ScriptedPlayer seats[4];
    for (auto& seat : seats)
    {
        seat.Bid = [&firstCopyTaken](const Players::PlayerGetBidContext& context)
        {
            while (!firstCopyTaken)
            {
                std::this_thread::yield();
            }
            // One allowed suit now and then: the lowest flag of the allowed set.
            const auto allowed = static_cast<unsigned>(context.AvailableBids);
            const auto suit = static_cast<BidType>(allowed & (0u - allowed));
            return BidDecision{Cards::ThreadSafeRandom::Next(0, 4) == 0 ? suit : BidType::Pass, false};
        };
    }
    BelotGame shared(seats[0], seats[1], seats[2], seats[3]);
    shared.EnableRoundStateSnapshots();
    std::atomic<bool> finished{false};
    std::thread player(
        [&]
        {
            shared.PlayGame(PlayerPosition::South, 501);
            finished = true;
        });

    int snapshots = 0;
    while (!finished)
    {
        const auto snapshot = shared.GetRoundStateSnapshot();
        ++snapshots;
        firstCopyTaken = true;
        // Every card is in at most one hand, and the deck never deals one that is held.
        Cards::CardCollection held;
        int total = 0;
        for (const auto& hand : snapshot.PlayerCards)
        {
            for (const auto* card : hand)
            {
                held.Add(card);
                ++total;
            }
            ASSERT_EQ(hand.size(), snapshot.PlayerCards[0].size());
        }
        ASSERT_EQ(held.Count(), total);
        if (snapshot.Deck.has_value() && total > 0)
        {
            for (int position = snapshot.Deck->currentCardIndex; position < 32; ++position)
            {
                ASSERT_FALSE(held.Contains(snapshot.Deck->listOfCards[static_cast<std::size_t>(position)]));
            }
        }
    }
    player.join();
    EXPECT_GT(snapshots, 0);
}
