/*
 * Runs whole games and parts of games through the engine's public calls, and checks the events it
 * raises and the round state it reports. The game runs on its own thread, so a test attaches an
 * EventLog before starting and waits on it for a known event. Answers for South come from the test
 * thread, or from hooks that run on the game thread inside the raise. Events meant for all seats
 * arrive four times, once per seat, so many checks walk the records in groups of four.
 */
#include "host/BeloteEngine.h"

#include "HostTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#if defined(__linux__)
#include <pthread.h>
#endif

namespace Belot::Engine::Tests
{
namespace
{

using Game::PlayCardAction;
constexpr auto South = PlayerPosition::South;
constexpr auto East = PlayerPosition::East;
constexpr auto North = PlayerPosition::North;
constexpr auto West = PlayerPosition::West;

class BeloteEngineTest : public ZeroThinkTime
{
};

TEST_F(BeloteEngineTest, BeforeAnyGameAndAfterStopTheRoundStateIsTheDefault)
{
    BeloteEngine engine;
    EXPECT_EQ(engine.GetRoundState(), Game::RoundState());

    // Neither 501 nor East is a default value, so a round state left over from the stopped game
    // would show in the checks below.
    engine.Start(East, 501, true);
    engine.Stop();

    const auto state = engine.GetRoundState();
    EXPECT_EQ(state, Game::RoundState());
    EXPECT_EQ(state.MaxScore, 1510);
    EXPECT_EQ(state.FirstInRound, South);
    EXPECT_FALSE(engine.IsRunning());
}

TEST_F(BeloteEngineTest, ThereIsNothingToResumeBeforeTheStartOrAfterStop)
{
    BeloteEngine engine;
    EventLog log(engine);
    EXPECT_FALSE(engine.GetResumableRoundState().has_value());

    const auto stored = StoredTrickPlay(South);
    engine.StartTask(stored, true);
    ASSERT_TRUE(log.WaitForEvent(EventKind::InPlayCard, South));
    // The game is held at South's unanswered question with no card played, so what can be resumed
    // still equals what was passed in.
    EXPECT_EQ(engine.GetResumableRoundState(), stored);

    engine.Stop();
    EXPECT_FALSE(engine.GetResumableRoundState().has_value());
}

// Think bounds long enough that a game pausing by them would never finish a trick in a test.
constexpr ThinkPace Endless{600000, 600001};

TEST_F(BeloteEngineTest, AGameStartedWithAPaceOfItsOwnIgnoresTheDefaults)
{
    EngineSettings::TimeToThinkMin = Endless.Min;
    EngineSettings::TimeToThinkMax = Endless.Max;
    BeloteEngine engine;
    EventLog log(engine);
    // South is answered by a hook, so only a think pause could hold up the trick.
    AnswerForSouth(engine, log);

    engine.StartTask(StoredTrickPlay(South), true, ThinkPace{0, 0});

    // East, North and West each pause before their card of the first trick.
    EXPECT_TRUE(log.WaitForEvent(EventKind::OnTrickEnd));
}

TEST_F(BeloteEngineTest, AGameKeepsTheDefaultPaceItStartedWithWhenTheDefaultsChange)
{
    BeloteEngine engine;
    EventLog log(engine);
    engine.StartTask(StoredTrickPlay(South), true);
    ASSERT_TRUE(log.WaitForEvent(EventKind::InPlayCard, South));
    // The game now waits for South's card and will not go on by itself, which gives the test a
    // fixed point at which to change the defaults.
    const auto* card = log.Records(EventKind::InPlayCard).front().LegalCards.FirstOrDefault();

    // Changed before the other three seats have played. If the game read the defaults again for
    // each pause, they would take ten minutes each and the trick would not end.
    EngineSettings::TimeToThinkMin = Endless.Min;
    EngineSettings::TimeToThinkMax = Endless.Max;
    engine.SetPlayCardAction(PlayCardAction(card, true), South);

    EXPECT_TRUE(log.WaitForEvent(EventKind::OnTrickEnd));
}

TEST_F(BeloteEngineTest, AStoredGameIsTheRoundStateFromTheMomentItStarts)
{
    BeloteEngine engine;
    EventLog log(engine);
    const auto stored = StoredTrickPlay(South);

    // The second argument becomes AnnounceEnabled, which the last check reads back as false.
    engine.StartTask(stored, false);

    // Right after the start, and while South is asked for the first card.
    EXPECT_EQ(engine.GetRoundState(), stored);
    ASSERT_TRUE(log.WaitForEvent(EventKind::InPlayCard, South));
    EXPECT_EQ(engine.GetRoundState(), stored);
    EXPECT_FALSE(EngineSettings::AnnounceEnabled);
}

TEST_F(BeloteEngineTest, ASecondStartDoesNothing)
{
    BeloteEngine engine;
    // South bids first and nobody answers, so this game is still waiting when the other two starts
    // arrive. Had either taken effect, MaxScore would be 201.
    engine.Start(South, 501, true);

    engine.StartTask(Game::RoundState(East, 1, 0, 0, 0, 201, Game::GameState::Unknown), true);
    engine.StartThread(Game::RoundState(East, 1, 0, 0, 0, 201, Game::GameState::Unknown), true);

    EXPECT_EQ(engine.GetRoundState().MaxScore, 501);
}

TEST_F(BeloteEngineTest, ABidGivenBeforeTheQuestionIsUsed)
{
    BeloteEngine engine;
    EventLog log(engine);
    // No game is running yet. The bid has to be kept until the game thread asks South, since
    // nothing answers later in this test.
    engine.SetBid(BidType::Pass, false, South);

    engine.Start(South, 1001, true);

    ASSERT_TRUE(log.WaitForEvent(EventKind::OnBidAction, South));
    const auto bids = log.Records(EventKind::OnBidAction);
    // South is the first to bid, so the first bid told must be South's and must be the stored
    // pass.
    EXPECT_EQ(bids.front().Seat, South);
    EXPECT_EQ(bids.front().LastBid, BidType::Pass);
}

TEST_F(BeloteEngineTest, ACardGivenBeforeTheQuestionIsPlayed)
{
    BeloteEngine engine;
    EventLog log(engine);
    // South leads the stored trick, so the card answers the first question of the game. Trick
    // numbers count from 1, as the last check shows.
    engine.SetPlayCardAction(PlayCardAction(C("9D"), true), South);

    engine.StartTask(StoredTrickPlay(South), true);

    ASSERT_TRUE(log.WaitForEvent(EventKind::OnPlayCardAction, South));
    const auto played = log.Records(EventKind::OnPlayCardAction).front();
    EXPECT_EQ(played.Action.Card, C("9D"));
    EXPECT_EQ(played.Action.Player, South);
    EXPECT_EQ(played.Action.TrickNumber, 1);
}

TEST_F(BeloteEngineTest, ABidForAnotherSeatIsIgnored)
{
    BeloteEngine engine;
    EventLog log(engine);
    // When South is asked, a bid of the turned-up suit arrives for East.
    log.AddHook(
        [&engine](const EventRecord& record)
        {
            // The hook runs inside the raise, while South's question is being asked. That is when
            // a bid for the wrong seat could be mistaken for the answer.
            if (record.Kind == EventKind::InGetBid && record.Seat == South)
            {
                engine.SetBid(record.AvailableBids, true, East);
            }
        });
    engine.Start(South, 1001, true);
    ASSERT_TRUE(log.WaitForEvent(EventKind::InGetBid, South));

    engine.SetBid(BidType::Pass, false, South);

    // Then South's bid is the pass given for South.
    ASSERT_TRUE(log.WaitForEvent(EventKind::OnBidAction, South));
    // East was given the available bids and South a pass, so a pass here shows that East's bid did
    // not answer for South.
    EXPECT_EQ(log.Records(EventKind::OnBidAction).front().LastBid, BidType::Pass);
}

TEST_F(BeloteEngineTest, AnIllegalCardIsIgnoredUntilALegalOneReplacesIt)
{
    // East leads a club or a diamond; South must follow it.
    BeloteEngine engine;
    EventLog log(engine);
    // Limits the hook to the first question, so it does not give another card when South is asked
    // again.
    bool answered = false;
    log.AddHook(
        [&engine, &answered](const EventRecord& record)
        {
            if (record.Kind == EventKind::InPlayCard && record.Seat == South && !answered)
            {
                answered = true;
                // South must follow the suit led, so a card of the other suit is illegal while
                // South can follow: if East leads a club, the hook gives a diamond.
                const auto led = record.CurrentTrick.front().Card->Suit;
                const auto other =
                    led == Cards::CardSuit::Club ? Cards::CardSuit::Diamond : Cards::CardSuit::Club;
                engine.SetPlayCardAction(PlayCardAction(record.Hand.OfSuit(other).FirstOrDefault(), true),
                                         South);
            }
        });
    engine.StartTask(StoredTrickPlay(East), true);
    ASSERT_TRUE(log.WaitForEvent(EventKind::InPlayCard, South));
    // The illegal card did not answer the question, so the game still waits on South and the
    // newest card question is South's.
    const auto question = log.Records(EventKind::InPlayCard).back();
    ASSERT_EQ(question.Seat, South);

    const Card* legal = question.LegalCards.FirstOrDefault();
    // The seat passed here is West, yet the card answers South's open question. Unlike a bid for
    // another seat, a card is taken by whichever question is waiting, so do not rely on this
    // argument to filter cards.
    engine.SetPlayCardAction(PlayCardAction(legal, true), West);

    ASSERT_TRUE(log.WaitForEvent(EventKind::OnPlayCardAction, South));
    // Ends the game before the played cards are read, so the list no longer grows.
    engine.Stop();
    for (const auto& played : log.Records(EventKind::OnPlayCardAction))
    {
        if (played.Seat == South)
        {
            EXPECT_EQ(played.Action.Card, legal);
            // Only South's first card answers the question above; later ones have nothing to do
            // with it.
            break;
        }
    }
}

// A whole game with South always passing and playing its first legal card.
class BeloteEngineWholeGame : public BeloteEngineTest
{
protected:
    // Plays one game to its end and leaves the full list of events in records. South's answers are
    // hooked up before the start, because the first question may come at once.
    void PlayToTheEnd(int maxScore, PlayerPosition firstToPlay = West)
    {
        AnswerForSouth(engine, log);
        engine.Start(firstToPlay, maxScore, true);
        ASSERT_TRUE(log.WaitFor(
            [](std::span<const EventRecord> all)
            {
                int gameEnds = 0;
                for (const auto& record : all)
                {
                    gameEnds += record.Kind == EventKind::OnGameEnd ? 1 : 0;
                }
                // The end of the game is told once per seat. Stopping after the first would cut
                // off the other three, and the tests on groups of four would fail.
                return gameEnds == 4;
            }));
        engine.Stop();
        // Copied after Stop has returned, when the game thread can add nothing more.
        records = log.Records();
    }

    // Declared before the log, which is built on it and so must be destroyed first.
    BeloteEngine engine;
    EventLog log{engine};
    std::vector<EventRecord> records;
};

TEST_F(BeloteEngineWholeGame, EveryTrickEndsFourTimesWithTheSameResultInSeatOrder)
{
    PlayToTheEnd(201);

    // The player behind each seat, as the card questions name it.
    std::map<PlayerPosition, const void*> players;
    for (const auto& record : log.Records(EventKind::InPlayCard))
    {
        players[record.Seat] = record.Sender;
    }
    // Makes sure each seat was asked for a card, so the lookups below find a real sender instead
    // of adding a null one.
    ASSERT_EQ(players.size(), 4u);

    const auto trickEnds = log.Records(EventKind::OnTrickEnd);
    ASSERT_FALSE(trickEnds.empty());
    ASSERT_EQ(trickEnds.size() % 4, 0u);
    // Each step covers one trick. Records 4 to 7 belong to the second trick, and record 6 must
    // come from the player at seat index 2.
    for (std::size_t index = 0; index < trickEnds.size(); index += 4)
    {
        for (std::size_t seat = 0; seat < 4; ++seat)
        {
            EXPECT_EQ(trickEnds[index + seat].Trick, trickEnds[index].Trick);
            EXPECT_EQ(trickEnds[index + seat].Sender,
                      players[Players::PlayerPositionExtensions::FromIndex(static_cast<int>(seat))]);
        }
    }
    // A trick has four cards and is told to four seats, so the two counts agree: 8 tricks give 32
    // of each.
    EXPECT_EQ(trickEnds.size(), log.Records(EventKind::OnPlayCardAction).size());
}

TEST_F(BeloteEngineWholeGame, RoundAndGameEndsReachTheHostFromEverySeat)
{
    PlayToTheEnd(201);

    const auto roundEnds = log.Records(EventKind::OnRoundEnd);
    ASSERT_FALSE(roundEnds.empty());
    ASSERT_EQ(roundEnds.size() % 4, 0u);
    for (std::size_t index = 0; index < roundEnds.size(); ++index)
    {
        // Compares each record with the first of its group: for index 6, 6 - 6 % 4 is 4.
        EXPECT_EQ(roundEnds[index].Round, roundEnds[index - index % 4].Round);
    }
    const auto gameEnds = log.Records(EventKind::OnGameEnd);
    ASSERT_EQ(gameEnds.size(), 4u);
    EXPECT_EQ(gameEnds[3].GameEnd, gameEnds[0].GameEnd);
    // Either pair may win, so only the higher score has to reach the 201 played for.
    EXPECT_GE(std::max(gameEnds[0].GameEnd.SouthNorthPoints, gameEnds[0].GameEnd.EastWestPoints), 201);
    // Nothing follows the end of the game.
    EXPECT_EQ(records.back().Kind, EventKind::OnGameEnd);
}

TEST_F(BeloteEngineWholeGame, TheEngineSendsBidsCardsAndHandsAndTheSeatsSendTheRest)
{
    // South bids first and passes, so South and East are always asked to bid.
    PlayToTheEnd(201, South);

    // Each map keeps the last sender seen for a seat, which is enough because the same object asks
    // throughout a game.
    std::map<PlayerPosition, const void*> bidAskers;
    std::map<PlayerPosition, const void*> cardAskers;
    for (const auto& record : records)
    {
        switch (record.Kind)
        {
        case EventKind::OnBidAction:
        case EventKind::OnPlayCardAction:
        case EventKind::InCardDistribution:
            EXPECT_EQ(record.Sender, &engine);
            break;
        case EventKind::InGetBid:
            bidAskers[record.Seat] = record.Sender;
            break;
        case EventKind::InPlayCard:
            cardAskers[record.Seat] = record.Sender;
            break;
        default:
            // All other events, such as the ends of tricks, rounds and games, are passed on with
            // the seat's own object as sender.
            EXPECT_NE(record.Sender, &engine);
            break;
        }
    }
    // The human seat asks both itself; a computer seat's bid question comes from its decorator
    // and its card question from the computer player inside.
    ASSERT_TRUE(bidAskers.contains(South) && bidAskers.contains(East));
    // The check above comes first because operator[] would add a null sender for a seat that was
    // never asked.
    EXPECT_EQ(bidAskers[South], cardAskers[South]);
    // Walks only the seats that were asked to bid. North and West are not asked if East's bid
    // settles the matter first.
    for (const auto& [seat, asker] : bidAskers)
    {
        if (seat != South)
        {
            EXPECT_NE(asker, cardAskers[seat]);
            EXPECT_NE(asker, bidAskers[South]);
        }
    }
}

TEST_F(BeloteEngineWholeGame, EachTellingOfTheHandsNamesTheFourSeatsInOrder)
{
    PlayToTheEnd(201);

    const auto hands = log.Records(EventKind::InCardDistribution);
    ASSERT_FALSE(hands.empty());
    ASSERT_EQ(hands.size() % 4, 0u);
    for (std::size_t index = 0; index < hands.size(); ++index)
    {
        // The seats repeat in order: index 9 is the second record of the third telling, so it must
        // name seat index 1.
        EXPECT_EQ(hands[index].Seat,
                  Players::PlayerPositionExtensions::FromIndex(static_cast<int>(index % 4)));
    }
}

TEST_F(BeloteEngineTest, SnapshotsTakenWhileTheGameRunsAreConsistent)
{
    BeloteEngine engine;
    EventLog log(engine);
    AnswerForSouth(engine, log);
    engine.Start(North, 501, true);

    int snapshots = 0;
    // The cap keeps the loop finite, however slowly the game moves against the snapshots.
    while (engine.IsRunning() && snapshots < 100000)
    {
        // Taken on the test thread while the game thread changes the round. A state copied halfway
        // through a change would break one of the checks below.
        const auto state = engine.GetRoundState();
        ++snapshots;
        ASSERT_TRUE(state.PlayerCards.empty() || state.PlayerCards.size() == 4u);
        CardCollection seen;
        for (const auto& hand : state.PlayerCards)
        {
            // Hands grow together, so a snapshot with one hand of 8 and another of 5 was caught in
            // the middle of a deal.
            ASSERT_EQ(hand.size(), state.PlayerCards[0].size());
            // A hand is empty before the deal, has 5 cards while bidding and 8 afterwards. Played
            // cards are not taken out of it: they are counted separately, up to 32.
            ASSERT_TRUE(hand.empty() || hand.size() == 5u || hand.size() == 8u);
            for (const Card* card : hand)
            {
                // A card found in two hands would mean that the snapshot mixes two deals.
                ASSERT_FALSE(seen.Contains(card));
                seen.Add(card);
            }
        }
        ASSERT_LE(state.PlayerPlayedCards.size(), 32u);
        // A contract is present exactly when there is at least one bid.
        ASSERT_EQ(state.Contract.has_value(), !state.Bids.empty());
    }
    EXPECT_GT(snapshots, 0);
}

TEST_F(BeloteEngineTest, AnErrorOnTheGameThreadEndsTheGameAndIsLogged)
{
    BeloteEngine engine;
    EventLog log(engine);
    // The exception starts on the game thread, inside the raise, so it passes through the engine
    // before anything can catch it.
    log.AddHook(
        [](const EventRecord& record)
        {
            if (record.Kind == EventKind::InPlayCard && record.Seat == South)
            {
                throw std::runtime_error("the table could not show the question");
            }
        });
    ::testing::internal::CaptureStderr();

    engine.StartTask(StoredTrickPlay(South), true);
    ASSERT_TRUE(log.WaitForEvent(EventKind::InPlayCard, South));
    // Waits for the thread to end without calling Stop, so that the error alone must finish the
    // game.
    while (engine.IsRunning())
    {
        std::this_thread::yield();
    }
    // Counted before Stop, to show that stopping a game which has already ended raises nothing
    // more.
    const auto count = log.Count();
    engine.Stop();

    const auto errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Belote game ended by an error: the table could not show the question"),
              std::string::npos);
    EXPECT_EQ(log.Count(), count);
    EXPECT_EQ(log.Records().back().Kind, EventKind::InPlayCard);
}

#if defined(__linux__)
TEST_F(BeloteEngineTest, StartThreadRunsTheGameOnAThreadNamedBelotEngine)
{
    BeloteEngine engine;
    EventLog log(engine);
    std::string name;
    log.AddHook(
        [&name](const EventRecord& record)
        {
            // Takes the name at the first card question only. The hook runs on the game thread, so
            // pthread_self is the thread under test.
            if (record.Kind == EventKind::InPlayCard && name.empty())
            {
                // Linux thread names hold at most 15 characters and a terminator, so the whole
                // name always fits.
                char buffer[16] = {};
                pthread_getname_np(pthread_self(), buffer, sizeof buffer);
                name = buffer;
            }
        });

    engine.StartThread(StoredTrickPlay(South), true);

    ASSERT_TRUE(log.WaitForEvent(EventKind::InPlayCard, South));
    // Ends the game thread before name is read, so the two threads do not touch the string at
    // once.
    engine.Stop();
    EXPECT_EQ(name, "BelotEngine");
}
#endif

} // namespace
} // namespace Belot::Engine::Tests
