/*
 * Checks how WebsocketImitator turns client requests, engine events and application lifecycle
 * changes into messages and stored state. The fixture builds the imitator on in-memory
 * preferences, a fake engine and a settable clock, subscribes to its events and then initializes
 * it, so the messages sent during start are recorded too. Tests drive it from three sides: Send
 * for the client, Raise on the fake engine's events for the game, and the Notify calls on the
 * lifecycle for pause, return and quit. Results are read from the message log, the stored
 * preference keys and the calls the fake engine counted. A saved game has to be put in the
 * preferences before Start, because it is looked up during initialization.
 */
#include "engine/cards/CardExtensions.h"
#include "network/WebsocketImitator.h"

#include "FakeGameEngine.h"
#include "MessageLog.h"
#include "RoundStates.h"
#include "common/CheckedCast.h"
#include "engine/EngineSettings.h"
#include "network/BackgroundTime.h"
#include "network/Extensions.h"
#include "network/SavedGameFormat.h"
#include "network/data/FindRoomBody.h"
#include "network/data/GameEndBody.h"
#include "network/data/GetAnnouncesBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/GetOpenedCardBody.h"
#include "network/data/LeaveGameBody.h"
#include "network/data/PlayCardSendBody.h"
#include "network/data/PlayedCardBody.h"
#include "network/data/ReconnectBody.h"
#include "network/data/RoundResultBody.h"
#include "network/data/TalkSendBody.h"
#include "network/data/TalkedBody.h"
#include "network/data/TrickEndBody.h"
#include "network/data/ValidBidsBody.h"
#include "network/data/ValidCardsBody.h"
#include "platform/system/Lifecycle.h"
#include "platform/system/MemoryPreferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

using Belot::Engine::Cards::Card;
using Belot::Engine::Cards::CardCollection;
using Belot::Engine::Cards::CardSuit;
using Belot::Engine::Cards::CardType;
using Belot::Engine::Game::BidType;
using Belot::Engine::Game::PlayCardAction;
using Belot::Engine::Game::RoundState;
using Belot::Engine::Players::PlayerPosition;
using Network::SavedGameFormat;
using Network::WebsocketImitator;
using Network::Data::WebsocketEvents;
using NetworkTests::FakeGameEngine;
using NetworkTests::RoundStates;
using InterfaceCard = Views::Gameplay::Data::Card;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{

// The fixture's starting clock time, 16:00 UTC as system_clock counts it. The test that stores a
// time with another offset relies on this exact hour.
const auto March5 = std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} + std::chrono::hours{16};

// Member order matters here: members are destroyed in reverse, so the subscription goes first,
// then the imitator, and only then the log, engines, lifecycle and preferences that its callbacks
// and constructor arguments refer to. A new member used by a callback belongs above the imitator.
class WebsocketImitatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reloadSubscription = lifecycle.SceneReloadRequested.Subscribe([this] { ++reloads; });
    }

    // The lambdas capture the fixture, so a test changes behaviour by changing members such as
    // now, without rebuilding the options. Tests that need another setting overwrite a single
    // field before passing the result to Start.
    WebsocketImitator::Options MakeOptions()
    {
        WebsocketImitator::Options options;
        // Each call records the level it was asked for and keeps a second owner of the engine.
        // That shared ownership lets a test read stopCount or raise a late event after the
        // imitator has dropped the engine.
        options.engineFactory = [this](Belot::Engine::ComputerLevel level)
        {
            levels.push_back(level);
            auto engine = std::make_shared<FakeGameEngine>();
            engines.push_back(engine);
            return engine;
        };
        options.thinkTimeMin = 0;
        options.thinkTimeMax = 0;
        // Read anew on every call, so adding to now between a pause and a return is all it takes
        // to simulate time away.
        options.clock = [this]
        {
            return now;
        };
        // Collects whatever the imitator logs, which includes the plain "seconds N" line written
        // on a return as well as real errors. Tests expecting no error must allow for that line.
        options.errorLog = [this](const std::string& text)
        {
            errors.push_back(text);
        };
        return options;
    }

    // Builds and subscribes but does not initialize. The subscription has to exist before
    // Initialize, otherwise the Reconnect message sent from there would be missed.
    void Create(WebsocketImitator::Options options)
    {
        imitator = std::make_unique<WebsocketImitator>(preferences, lifecycle, std::move(options));
        subscription = imitator->OnEvent.Subscribe(
            [this](WebsocketEvents kind, const WebsocketImitator::Body& body)
            {
                // The hook runs before the message is logged and on the thread that delivers it,
                // so it can observe the imitator's state or the thread at the moment of sending.
                // An empty hook is skipped, since calling an empty std::function throws.
                if (onMessage)
                {
                    onMessage(kind);
                }
                log.Add(kind, body);
            });
    }

    void Start(WebsocketImitator::Options options)
    {
        Create(std::move(options));
        imitator->Initialize();
    }
    void Start() { Start(MakeOptions()); }

    // Needs a started imitator that uses the fake factory, because the result is engines.back().
    // The log is cleared so that JoinRoom does not show up in what the test then counts. The
    // reference stays valid when more games start: the vector may move its pointers, but not the
    // engines they own.
    FakeGameEngine& StartGame(int maxScore = 501, bool withDeclarations = true)
    {
        imitator->Send(std::make_shared<Network::Data::FindRoomBody>(maxScore, withDeclarations));
        log.Clear();
        return *engines.back();
    }

    // Fetches a logged body as its concrete class. A missing index throws from at(), and the cast
    // is a checked one, so a message of an unexpected class fails the test instead of being
    // misread.
    template <typename TBody> std::shared_ptr<const TBody> Body(std::size_t index) const
    {
        return Common::CheckedCast<TBody>(log.Entries().at(index).body);
    }

    Platform::MemoryPreferences preferences;
    Platform::Lifecycle lifecycle;
    std::vector<std::shared_ptr<FakeGameEngine>> engines;
    // The computer players' level each engine was made with.
    std::vector<Belot::Engine::ComputerLevel> levels;
    std::chrono::system_clock::time_point now = March5;
    std::vector<std::string> errors;
    // Set by a test after Start to ignore the start messages, or before Start to watch them.
    std::function<void(WebsocketEvents)> onMessage;
    NetworkTests::MessageLog log;
    int reloads = 0;
    Common::Subscription reloadSubscription;
    std::unique_ptr<WebsocketImitator> imitator;
    Common::Subscription subscription;
};

// Builds a hand from positions in Card::AllCards, which run suit by suit with eight cards each:
// index 21 is 2 * 8 + 5, suit 2 and type 5, the queen of hearts. Indices outside the deck are not
// checked.
CardCollection Hand(std::initializer_list<int> indices)
{
    CardCollection hand;
    for (const int index : indices)
    {
        hand.Add(&Card::AllCards[static_cast<std::size_t>(index)]);
    }
    return hand;
}

} // namespace

TEST_F(WebsocketImitatorTest, AFirstStartPublishesOneInactiveReconnectAndNoRoom)
{
    // The preferences are empty here, so initialization finds nothing to resume and must still
    // send one message, telling the client that there is no game.
    Start();

    ASSERT_THAT(log.Kinds(), ElementsAre(WebsocketEvents::Reconnect));
    const auto reconnect = Body<Network::Data::ReconnectBody>(0);
    EXPECT_FALSE(reconnect->active);
    EXPECT_EQ(reconnect->southNorthPoints, 0);
    EXPECT_EQ(reconnect->eastWestPoints, 0);
    EXPECT_EQ(reconnect->FirstInRound, 0);
    EXPECT_EQ(reconnect->maxScore, 0);
    EXPECT_FALSE(reconnect->contract.has_value());
    EXPECT_EQ(reconnect->evnt, 0);
    EXPECT_TRUE(engines.empty());
    EXPECT_FALSE(imitator->HasEngine());
}

TEST_F(WebsocketImitatorTest, ASavedGameIsAnnouncedThenRestartedThenJoined)
{
    // Thirteen cards are three complete tricks and the first card of the fourth, so the state has
    // both finished tricks and one in progress.
    const RoundState saved = RoundStates::AfterCards(13);
    preferences.SetString(WebsocketImitator::SessionProgressKey, SavedGameFormat::Write(saved));
    std::vector<bool> engineAtMessage;
    onMessage = [&](WebsocketEvents)
    {
        engineAtMessage.push_back(imitator->HasEngine());
    };

    Start();

    ASSERT_THAT(log.Kinds(), ElementsAre(WebsocketEvents::Reconnect, WebsocketEvents::JoinRoom));
    // Reconnect goes out while no engine exists yet, and JoinRoom only once the restarted game is
    // there. A FindRoom request works the other way round: its JoinRoom precedes the engine.
    EXPECT_THAT(engineAtMessage, ElementsAre(false, true));
    const auto reconnect = Body<Network::Data::ReconnectBody>(0);
    EXPECT_TRUE(reconnect->active);
    EXPECT_EQ(reconnect->southNorthPoints, saved.SouthNorthPoints);
    EXPECT_EQ(reconnect->eastWestPoints, saved.EastWestPoints);
    EXPECT_EQ(reconnect->FirstInRound, static_cast<int>(saved.FirstInRound));
    EXPECT_EQ(reconnect->maxScore, saved.MaxScore);
    EXPECT_EQ(reconnect->contract, saved.Contract);
    // The thirteen cards the round had seen, by seat and in order, for the table that comes later.
    ASSERT_EQ(reconnect->playedCards.size(), 13u);
    for (std::size_t i = 0; i < saved.PlayerPlayedCards.size(); ++i)
    {
        EXPECT_EQ(reconnect->playedCards[i].playerPosition, saved.PlayerPlayedCards[i].Player) << i;
        EXPECT_EQ(reconnect->playedCards[i].card,
                  Network::Extensions::ToInterfaceCard(*saved.PlayerPlayedCards[i].Card))
            << i;
    }
    ASSERT_EQ(engines.size(), 1u);
    // The engine is handed the whole saved state, not just the scores that the message announces.
    EXPECT_EQ(engines[0]->startedWith, saved);
}

TEST_F(WebsocketImitatorTest, AResumedRoundAnnouncesTheWinnerAndPointsOfItsCompleteTricks)
{
    // The thirteenth card is needed: it is led by the winner of the third trick, which is how the
    // expected winner is found below without replaying the rules.
    const RoundState saved = RoundStates::AfterCards(13);
    preferences.SetString(WebsocketImitator::SessionProgressKey, SavedGameFormat::Write(saved));

    Start();

    const auto reconnect = Body<Network::Data::ReconnectBody>(0);
    // Three complete tricks; each winner leads the next trick.
    ASSERT_EQ(reconnect->trickWinners.size(), 3u);
    // The expected points are worked out independently of the imitator, by valuing each trick's
    // four cards under the saved contract and adding them to the side of the player who leads
    // next.
    int southNorth = 0;
    int eastWest = 0;
    for (std::size_t trick = 0; trick < 3; ++trick)
    {
        // Trick 0 holds cards 0 to 3, so its winner is the player of card 4. For trick 2 the index
        // is 4 * 3 = 12, the last card of the saved thirteen.
        EXPECT_EQ(reconnect->trickWinners[trick], saved.PlayerPlayedCards[4 * (trick + 1)].Player) << trick;
        Belot::Engine::Cards::CardCollection cards;
        for (std::size_t card = 4 * trick; card < 4 * trick + 4; ++card)
        {
            cards.Add(saved.PlayerPlayedCards[card].Card);
        }
        const int points = Belot::Engine::Cards::CardExtensions::GetValue(cards, saved.Contract->Type);
        const auto leader = saved.PlayerPlayedCards[4 * (trick + 1)].Player;
        const bool southNorthTook = leader == PlayerPosition::South || leader == PlayerPosition::North;
        (southNorthTook ? southNorth : eastWest) += points;
    }
    EXPECT_EQ(reconnect->southNorthTrickPoints, southNorth);
    EXPECT_EQ(reconnect->eastWestTrickPoints, eastWest);
}

TEST_F(WebsocketImitatorTest, AResumedWholeRoundCountsAllCardPointsAndTheLastTrick)
{
    // All eight tricks are complete, so nobody leads a ninth and the winner of the last one cannot
    // be read from a following card. The imitator has to work it out from the trick itself.
    const RoundState saved = RoundStates::AfterCards(32);
    preferences.SetString(WebsocketImitator::SessionProgressKey, SavedGameFormat::Write(saved));

    Start();

    const auto reconnect = Body<Network::Data::ReconnectBody>(0);
    EXPECT_EQ(reconnect->trickWinners.size(), 8u);
    // Only the sum is checked: 152 points in the cards plus 10 for the last trick make 162,
    // however the tricks were divided. Leaving out the last trick's bonus would give 152.
    EXPECT_EQ(reconnect->southNorthTrickPoints + reconnect->eastWestTrickPoints, 162);
}

TEST_F(WebsocketImitatorTest, AStartWithoutASavedGameAnnouncesNoTricks)
{
    Start();

    const auto reconnect = Body<Network::Data::ReconnectBody>(0);
    EXPECT_FALSE(reconnect->active);
    EXPECT_TRUE(reconnect->trickWinners.empty());
    EXPECT_EQ(reconnect->southNorthTrickPoints, 0);
    EXPECT_EQ(reconnect->eastWestTrickPoints, 0);
}

TEST_F(WebsocketImitatorTest, AResumedGameTakesTheDeclarationsSettingWithOnAsDefault)
{
    // Only a stored 1 turns declarations on. A missing key counts as on, while any other number
    // tried here, such as 2, counts as off.
    const struct
    {
        std::optional<int> stored;
        bool expected;
    } cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}};
    for (const auto& test : cases)
    {
        preferences.SetString(WebsocketImitator::SessionProgressKey,
                              SavedGameFormat::Write(RoundStates::MidBidding()));
        // The preferences outlive each pass, so the key is removed first. Otherwise a case without
        // a stored value would see the one left by an earlier case.
        preferences.DeleteKey(WebsocketImitator::DeclarationsKey);
        if (test.stored)
        {
            preferences.SetInt(WebsocketImitator::DeclarationsKey, *test.stored);
        }

        Start();

        ASSERT_FALSE(engines.empty());
        // The engines list grows with each pass and is not cleared, so the newest entry is the one
        // under test.
        EXPECT_EQ(engines.back()->startedWithAnnounces, test.expected);
        // Destroyed before the next pass because Create builds the new imitator before assigning
        // it. Without this, two imitators would briefly share the same lifecycle and preferences.
        imitator.reset();
    }
}

TEST_F(WebsocketImitatorTest, TheComputerPlayersSettingHoldsFromTheNextTableOn)
{
    using Belot::Engine::ComputerLevel;
    // The setting is read when a table is made. The four games see it missing, then 1, 0 and 7,
    // and only 1 gives the Expert; a missing or unknown value falls back to Standard.
    Start();
    StartGame();
    preferences.SetInt(WebsocketImitator::ComputerPlayersKey, 1);
    // The table in play keeps its players; the next one is seated with the Expert.
    StartGame();
    preferences.SetInt(WebsocketImitator::ComputerPlayersKey, 0);
    StartGame();
    preferences.SetInt(WebsocketImitator::ComputerPlayersKey, 7);
    StartGame();
    EXPECT_THAT(levels, ElementsAre(ComputerLevel::Standard, ComputerLevel::Expert, ComputerLevel::Standard,
                                    ComputerLevel::Standard));
}

TEST_F(WebsocketImitatorTest, AnUnreadableSavedGameStartsAsWithNoneAndStaysStored)
{
    // JSON cut off after its first key, so parsing fails. The start has to go on as if nothing
    // were stored, log one error and leave the text untouched in the preferences.
    preferences.SetString(WebsocketImitator::SessionProgressKey, R"({"SouthNorthPoints":)");

    Start();

    ASSERT_THAT(log.Kinds(), ElementsAre(WebsocketEvents::Reconnect));
    EXPECT_FALSE(Body<Network::Data::ReconnectBody>(0)->active);
    EXPECT_TRUE(engines.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("cannot be resumed"));
    EXPECT_EQ(preferences.GetString(WebsocketImitator::SessionProgressKey), R"({"SouthNorthPoints":)");
}

TEST_F(WebsocketImitatorTest, FindRoomIsAnsweredBeforeTheNewGameStarts)
{
    Start();
    log.Clear();
    // Records how many engines had been made when JoinRoom was sent. The expected 0 proves that
    // the answer leaves before the factory is called, so no game message can overtake it.
    std::vector<std::size_t> enginesAtJoin;
    onMessage = [&](WebsocketEvents kind)
    {
        if (kind == WebsocketEvents::JoinRoom)
        {
            enginesAtJoin.push_back(engines.size());
        }
    };

    imitator->Send(std::make_shared<Network::Data::FindRoomBody>(1001, false));

    ASSERT_THAT(log.Kinds(), ElementsAre(WebsocketEvents::JoinRoom));
    EXPECT_THAT(enginesAtJoin, ElementsAre(0u));
    ASSERT_EQ(engines.size(), 1u);
    const auto& started = engines[0]->startedWith;
    ASSERT_TRUE(started.has_value());
    // A new game starts from a blank state: South first, round 1, no points, and the target score
    // taken from the request. The declarations flag travels separately, next to the state.
    EXPECT_EQ(*started,
              RoundState(PlayerPosition::South, 1, 0, 0, 0, 1001, Belot::Engine::Game::GameState::Unknown));
    EXPECT_FALSE(started->Deck.has_value());
    EXPECT_FALSE(engines[0]->startedWithAnnounces);
    EXPECT_TRUE(imitator->HasEngine());
}

TEST_F(WebsocketImitatorTest, AGameIsPlayedAtTheTablePaceOf900To1000Milliseconds)
{
    const auto defaults = Belot::Engine::EngineSettings::DefaultThinkPace();
    auto options = MakeOptions();
    // MakeOptions sets both bounds to zero to keep the other tests quick, so the real defaults are
    // copied back from a fresh Options object. The fake engine only records the pace, so nothing
    // here waits.
    options.thinkTimeMin = WebsocketImitator::Options().thinkTimeMin;
    options.thinkTimeMax = WebsocketImitator::Options().thinkTimeMax;
    Start(std::move(options));

    auto& engine = StartGame();

    // The game is handed its pace; the process's defaults stay as they were.
    EXPECT_EQ(engine.startedWithPace, (Belot::Engine::ThinkPace{900, 1000}));
    EXPECT_EQ(Belot::Engine::EngineSettings::DefaultThinkPace(), defaults);
}

TEST_F(WebsocketImitatorTest, ANewGameStopsAGameStillRunning)
{
    Start();
    auto& first = StartGame();

    auto& second = StartGame();

    // Starting the second game stops the first exactly once and cuts its events off. The trick end
    // raised afterwards on the first engine must not reach the log, where it would look like part
    // of the new game.
    EXPECT_EQ(first.stopCount, 1);
    EXPECT_EQ(second.stopCount, 0);
    first.trickEnd.Raise(&first, Belot::Engine::Game::TrickResult(PlayerPosition::East, 1, 0, 20));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(WebsocketImitatorTest, TheUserBidAlwaysTakesTheCard)
{
    Start();
    auto& engine = StartGame();

    // The request is built with false as its second argument, yet the engine is expected to
    // receive take as true: the client's value does not decide it.
    imitator->Send(std::make_shared<Network::Data::TalkSendBody>(BidType::Hearts, false));

    ASSERT_EQ(engine.bids.size(), 1u);
    EXPECT_EQ(engine.bids[0].bidType, BidType::Hearts);
    EXPECT_TRUE(engine.bids[0].take);
    EXPECT_EQ(engine.bids[0].position, PlayerPosition::South);
}

TEST_F(WebsocketImitatorTest, ThePlayedCardReachesTheEngineForSouth)
{
    Start();
    auto& engine = StartGame();

    // Suit 3 and type 7 in the interface's numbering are the ace of spades. The body is built from
    // the card alone, and the action reaches the engine with Belote set and South as the player.
    imitator->Send(std::make_shared<Network::Data::PlayCardSendBody>(InterfaceCard(3, 7)));

    ASSERT_EQ(engine.cards.size(), 1u);
    ASSERT_TRUE(engine.cards[0].action.has_value());
    EXPECT_EQ(engine.cards[0].action->Card, Card::GetCard(CardSuit::Spade, CardType::Ace));
    EXPECT_TRUE(engine.cards[0].action->Belote);
    EXPECT_EQ(engine.cards[0].position, PlayerPosition::South);
}

TEST_F(WebsocketImitatorTest, LeaveStopsTheGameAndIsAnsweredAtOnceOnTheCallerThread)
{
    Start();
    auto& engine = StartGame();
    // Compared with the test's own thread to show that LeaveAck is sent from within Send. A caller
    // may therefore rely on the answer having been delivered when Send returns.
    std::vector<std::thread::id> threads;
    onMessage = [&](WebsocketEvents)
    {
        threads.push_back(std::this_thread::get_id());
    };

    imitator->Send(std::make_shared<Network::Data::LeaveGameBody>());

    ASSERT_THAT(log.Kinds(), ElementsAre(WebsocketEvents::LeaveAck));
    EXPECT_THAT(threads, ElementsAre(std::this_thread::get_id()));
    EXPECT_EQ(engine.stopCount, 1);
    // The imitator retires the engine itself: nothing is left for a caller to stop.
    EXPECT_FALSE(imitator->HasEngine());
    // Stopping again with no engine does nothing, so the count stays at 1.
    imitator->StopEngine();
    EXPECT_EQ(engine.stopCount, 1);
}

// The imitator on its own, with the engine host's real game: a game left at once is not a game to
// resume, whoever else does or does not follow the LeaveAck.
TEST_F(WebsocketImitatorTest, FindRoomThenLeaveThenAPauseStoresNoGame)
{
    auto options = MakeOptions();
    // With the factory emptied the fake engines list stays empty too, so StartGame cannot be used
    // here and the request is sent directly.
    options.engineFactory = nullptr;
    Start(std::move(options));
    imitator->Send(std::make_shared<Network::Data::FindRoomBody>(501, true));

    imitator->Send(std::make_shared<Network::Data::LeaveGameBody>());
    lifecycle.NotifyPaused(true);

    EXPECT_FALSE(imitator->HasEngine());
    EXPECT_FALSE(preferences.HasKey(WebsocketImitator::SessionProgressKey));
    // The pause itself was handled, as the stored time shows; it is only the game that is not
    // there to store.
    EXPECT_TRUE(preferences.HasKey(WebsocketImitator::BackgroundTimeKey));
}

TEST_F(WebsocketImitatorTest, LeavingForgetsTheCopyAnEarlierPauseStored)
{
    // Given a game stored by a pause the user came back from at once
    Start();
    auto& engine = StartGame();
    engine.roundState = RoundStates::MidBidding();
    // No time passes between pause and return because the clock is fixed, so the scene is not
    // reloaded and the game goes on with its copy still stored.
    lifecycle.NotifyPaused(true);
    lifecycle.NotifyPaused(false);
    ASSERT_TRUE(preferences.HasKey(WebsocketImitator::SessionProgressKey));

    // When the user leaves the table
    imitator->Send(std::make_shared<Network::Data::LeaveGameBody>());

    // Then nothing is left to resume, even if no pause or quit follows
    EXPECT_FALSE(preferences.HasKey(WebsocketImitator::SessionProgressKey));
}

TEST_F(WebsocketImitatorTest, TheGamesEndForgetsTheCopyAnEarlierPauseStored)
{
    // Given a game stored by a pause the user came back from at once
    Start();
    // The fake engine has to be given a state to store, since it plays nothing by itself.
    auto& engine = StartGame();
    engine.roundState = RoundStates::MidBidding();
    lifecycle.NotifyPaused(true);
    lifecycle.NotifyPaused(false);
    ASSERT_TRUE(preferences.HasKey(WebsocketImitator::SessionProgressKey));

    // When the game ends
    engine.gameEnd.Raise(&engine, Belot::Engine::Game::GameResult(9, 1012, 640));

    // Then nothing is left to resume, even if no pause or quit follows
    EXPECT_FALSE(preferences.HasKey(WebsocketImitator::SessionProgressKey));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].kind, WebsocketEvents::GameEnd);
}

TEST_F(WebsocketImitatorTest, TheGamesEndIsToldOnceAndRetiresTheEngine)
{
    Start();
    auto& engine = StartGame();

    // Every seat hears the end, and each seat's listener reaches the imitator.
    for (int seat = 0; seat < 4; ++seat)
    {
        engine.gameEnd.Raise(&engine, Belot::Engine::Game::GameResult(9, 1012, 640));
    }

    // The first of the four notices sends GameEnd and retires the engine, so the other three must
    // neither repeat the message nor stop the engine again.
    EXPECT_THAT(log.Kinds(), ElementsAre(WebsocketEvents::GameEnd));
    EXPECT_EQ(engine.stopCount, 1);
    EXPECT_FALSE(imitator->HasEngine());
}

TEST_F(WebsocketImitatorTest, TalkPlayAndLeaveWithoutAGameAreIgnored)
{
    // Only the start has happened and no room was requested. The three requests must pass without
    // an exception, a message or a new engine.
    Start();
    log.Clear();

    imitator->Send(std::make_shared<Network::Data::TalkSendBody>(BidType::Clubs));
    imitator->Send(std::make_shared<Network::Data::PlayCardSendBody>(InterfaceCard(0, 0)));
    imitator->Send(std::make_shared<Network::Data::LeaveGameBody>());

    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(engines.empty());
}

TEST_F(WebsocketImitatorTest, AKindThatIsNotSentFailsNamingTheKind)
{
    Start();
    StartGame();
    // Numbers 1, 8, 10 and 15 are absent from this list. The values 17 and -1 have no event name,
    // so the error text falls back to the number itself.
    const struct
    {
        int kind;
        const char* name;
    } cases[] = {{0, "Reconnect"},    {2, "JoinRoom"},   {3, "GetCards"},  {4, "GetOpenedCard"},
                 {5, "GetAnnounces"}, {6, "ValidCards"}, {7, "ValidBids"}, {9, "Talked"},
                 {11, "Played"},      {12, "TrickEnd"},  {13, "RoundEnd"}, {14, "GameEnd"},
                 {16, "LeaveAck"},    {17, "17"},        {-1, "-1"}};
    for (const auto& test : cases)
    {
        // One body class serves for all cases with its event number overwritten. Since Send picks
        // its path by that number, the refusal must come before any cast of the body, and a leave
        // body must not end the running game.
        auto body = std::make_shared<Network::Data::LeaveGameBody>();
        body->evnt = test.kind;
        try
        {
            imitator->Send(body);
            // Reached only if Send returns normally. The failure is recorded without throwing, so
            // the handler below does not swallow it; an exception of another type would escape and
            // fail the test.
            ADD_FAILURE() << test.name << " was accepted";
        }
        catch (const std::out_of_range& error)
        {
            EXPECT_EQ(std::string(error.what()),
                      std::string("event you are trying to send is not implemented ") + test.name);
        }
    }
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(engines.back()->stopCount, 0);
}

TEST_F(WebsocketImitatorTest, ABodyOfTheWrongClassFailsLoudlyAndSendsNothing)
{
    Start();
    log.Clear();
    // The number says FindRoom while the object is a leave body. The mismatch has to be noticed
    // before JoinRoom is sent, otherwise the client would enter a room that has no game.
    auto body = std::make_shared<Network::Data::LeaveGameBody>();
    body->evnt = static_cast<int>(WebsocketEvents::FindRoom);

    EXPECT_THROW(imitator->Send(body), Common::WrongBodyClassError);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(engines.empty());
}

TEST_F(WebsocketImitatorTest, EngineEventsBecomeMessagesThatCopyWhatTheyCarry)
{
    using namespace Belot::Engine;
    // All events are raised first and the messages checked afterwards. Sources such as the hand
    // and the announces are emptied in between, so a body that merely pointed at them would fail
    // the checks.
    Start();
    auto& engine = StartGame();
    const auto* queenOfHearts = Cards::Card::GetCard(CardSuit::Heart, CardType::Queen);

    // A deal told for every seat: only South's hand is sent.
    auto southHand = Hand({0, 9, 18, 27, 31});
    const auto eastHand = Hand({1, 2, 3, 4, 5});
    // The context carries a pointer to the hand. It is emptied below, after the message went out,
    // to prove that the body holds its own cards.
    engine.cardDistribution.Raise(
        &engine, Players::CardDistributionContext(PlayerPosition::North, PlayerPosition::South, &southHand));
    engine.cardDistribution.Raise(
        &engine, Players::CardDistributionContext(PlayerPosition::North, PlayerPosition::East, &eastHand));
    southHand.Clear();

    // A bot's bid question, then the user's, then a recorded bid.
    Game::Bid contract(PlayerPosition::North, BidType::Pass, queenOfHearts, false);
    std::vector<Game::Bid> bids{Game::Bid(PlayerPosition::East, BidType::Pass, nullptr, false)};
    Players::PlayerGetBidContext bid;
    bid.CurrentContract = &contract;
    bid.Bids = &bids;
    bid.AvailableBids = BidType::Hearts;
    bid.MyPosition = PlayerPosition::East;
    // East's question shows the opened card but no bids. South's, raised next, gives the opened
    // card again followed by ValidBids, which explains the two GetOpenedCard entries in a row.
    engine.getBid.Raise(&engine, bid);
    bid.MyPosition = PlayerPosition::South;
    engine.getBid.Raise(&engine, bid);
    // The recorded bid is the newest entry of the list. Talked must report South's Hearts and not
    // East's Pass, which stands at the front.
    bids.emplace_back(PlayerPosition::South, BidType::Hearts, nullptr, false);
    engine.bidAction.Raise(&engine, bid);

    // Declarations, a card question, a played card, a trick, a round and the game.
    Players::PlayerGetAnnouncesContext announces;
    announces.TrickNumber = 1;
    announces.AvailableAnnounces = {Game::Announce(Game::AnnounceType::SequenceOf3, queenOfHearts)};
    announces.AvailableAnnounces[0].Player = PlayerPosition::West;
    engine.getAnnounces.Raise(&engine, announces);
    announces.AvailableAnnounces.clear();
    Players::PlayerPlayCardContext play;
    play.AvailableCardsToPlay = Hand({20, 21});
    engine.playCard.Raise(&engine, play);
    PlayCardAction action(queenOfHearts, true);
    action.ReBelote = true;
    action.Player = PlayerPosition::West;
    action.TrickNumber = 4;
    engine.playCardAction.Raise(&engine, action);
    engine.trickEnd.Raise(&engine, Game::TrickResult(PlayerPosition::North, 4, 31, 0));
    Game::RoundResult round(Game::Bid(PlayerPosition::South, BidType::Hearts, queenOfHearts, true));
    round.SouthNorthPoints = 120;
    round.EastWestPoints = 50;
    round.SouthNorthTotalInRoundPoints = 122;
    round.EastWestTotalInRoundPoints = 50;
    round.SouthNorthAnnounce.push_back(Game::Announce(Game::AnnounceType::Belot, queenOfHearts));
    round.SouthNorthCapot = 0;
    round.EastWestCapot = 90;
    engine.roundEnd.Raise(&engine, round);
    engine.gameEnd.Raise(&engine, Game::GameResult(7, 980, 1003));

    ASSERT_THAT(log.Kinds(),
                ElementsAre(WebsocketEvents::GetCards, WebsocketEvents::GetOpenedCard,
                            WebsocketEvents::GetOpenedCard, WebsocketEvents::ValidBids,
                            WebsocketEvents::Talked, WebsocketEvents::GetAnnounces,
                            WebsocketEvents::ValidCards, WebsocketEvents::Played, WebsocketEvents::TrickEnd,
                            WebsocketEvents::RoundEnd, WebsocketEvents::GameEnd));
    const auto cards = Body<Network::Data::GetCardsBody>(0);
    // Deck indices 0, 9, 18, 27 and 31 turn into suit and type by dividing by eight: 27 is 3 * 8 +
    // 3 and 31 is 3 * 8 + 7. No second GetCards follows for East's hand.
    EXPECT_THAT(cards->cards, ElementsAre(InterfaceCard(0, 0), InterfaceCard(1, 1), InterfaceCard(2, 2),
                                          InterfaceCard(3, 3), InterfaceCard(3, 7)));
    EXPECT_EQ(cards->firstPlayerToPlay, PlayerPosition::North);
    EXPECT_EQ(Body<Network::Data::GetOpenedCardBody>(1)->card, InterfaceCard(2, 5));
    EXPECT_EQ(Body<Network::Data::GetOpenedCardBody>(2)->card, InterfaceCard(2, 5));
    const auto validBids = Body<Network::Data::ValidBidsBody>(3);
    // AvailableBids was set to Hearts alone, yet two entries are expected, so the list is more
    // than a copy of what the engine offered.
    EXPECT_THAT(validBids->availableBids, ElementsAre(0, 4));
    EXPECT_EQ(validBids->card, InterfaceCard(2, 5));
    const auto talked = Body<Network::Data::TalkedBody>(4);
    EXPECT_EQ(talked->playerPosition, PlayerPosition::South);
    EXPECT_EQ(talked->type, BidType::Hearts);
    const auto shown = Body<Network::Data::GetAnnouncesBody>(5);
    EXPECT_EQ(shown->trick, 1);
    ASSERT_EQ(shown->announces.size(), 1u);
    EXPECT_EQ(shown->announces[0].Player, PlayerPosition::West);
    EXPECT_THAT(Body<Network::Data::ValidCardsBody>(6)->cards,
                ElementsAre(InterfaceCard(2, 4), InterfaceCard(2, 5)));
    const auto played = Body<Network::Data::PlayedCardBody>(7);
    EXPECT_EQ(played->card, InterfaceCard(2, 5));
    EXPECT_TRUE(played->belote);
    EXPECT_TRUE(played->rebelote);
    EXPECT_EQ(played->playerPosition, PlayerPosition::West);
    EXPECT_EQ(played->trickNumber, 4);
    const auto trick = Body<Network::Data::TrickEndBody>(8);
    EXPECT_EQ(trick->trickNumber, 4);
    EXPECT_EQ(trick->playerPosition, PlayerPosition::North);
    EXPECT_EQ(trick->southNorthPoints, 31);
    EXPECT_EQ(trick->eastWestPoints, 0);
    const auto roundBody = Body<Network::Data::RoundResultBody>(9);
    EXPECT_EQ(roundBody->contract, round.Contract);
    EXPECT_EQ(roundBody->southNorthPoints, 120);
    EXPECT_EQ(roundBody->eastWestPoints, 50);
    EXPECT_EQ(roundBody->southNorthTotalInRoundPoints, 122);
    EXPECT_EQ(roundBody->eastWestTotalInRoundPoints, 50);
    EXPECT_EQ(roundBody->southNorthAnnounce, round.SouthNorthAnnounce);
    EXPECT_TRUE(roundBody->eastWestAnnounce.empty());
    EXPECT_EQ(roundBody->southNorthCapot, 0);
    EXPECT_EQ(roundBody->eastWestCapot, 90);
    const auto game = Body<Network::Data::GameEndBody>(10);
    // The engine's result holds only the rounds and the two totals. The winner is derived from
    // them: 1003 against 980 gives the East-West team.
    EXPECT_EQ(game->PlayerPosition, PlayerPosition::EastWestTeam);
    EXPECT_EQ(game->southNorthPoints, 980);
    EXPECT_EQ(game->eastWestPoints, 1003);
    EXPECT_EQ(game->roundsPlayed, 7);
    for (const auto& entry : log.Entries())
    {
        // The kind of an outgoing message travels beside the body, not in it. Zero is also the
        // number of Reconnect, so a receiver must go by the kind it is handed and not by this
        // field.
        EXPECT_EQ(entry.body->evnt, 0);
    }
}

TEST_F(WebsocketImitatorTest, AfterStopEngineTheGameIsNoLongerHeard)
{
    Start();
    auto& engine = StartGame();

    // After an explicit stop, neither a trick nor the end of the game may produce a message, and
    // the late game end must not stop the engine a second time.
    imitator->StopEngine();
    engine.trickEnd.Raise(&engine, Belot::Engine::Game::TrickResult(PlayerPosition::East, 1, 0, 20));
    engine.gameEnd.Raise(&engine, Belot::Engine::Game::GameResult(2, 0, 0));

    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(engine.stopCount, 1);
    EXPECT_FALSE(imitator->HasEngine());
}

TEST_F(WebsocketImitatorTest, APauseStoresTheTimeAndTheRunningGame)
{
    Start();
    auto& engine = StartGame();
    engine.roundState = RoundStates::AfterCards(13);

    lifecycle.NotifyPaused(true);

    EXPECT_EQ(preferences.GetString(WebsocketImitator::BackgroundTimeKey),
              Network::BackgroundTime::ToJson(now));
    EXPECT_EQ(preferences.GetString(WebsocketImitator::SessionProgressKey),
              SavedGameFormat::Write(engine.roundState));
    // A pause saves without disturbing the game, so play continues with the same engine if the
    // user returns soon enough.
    EXPECT_EQ(engine.stopCount, 0);
    EXPECT_TRUE(imitator->HasEngine());
}

// The game thread ends the game (GameEnd stops and drops the engine) while the main thread reads
// the state for saving: what the stopped engine then reads as is no game to resume.
TEST_F(WebsocketImitatorTest, AGameEndingWhileAPauseSavesItIsForgotten)
{
    Start();
    auto& engine = StartGame();
    engine.roundState = RoundStates::AfterCards(13);
    // A copy is stored up front so that the final check proves a deletion, rather than merely that
    // nothing was written.
    preferences.SetString(WebsocketImitator::SessionProgressKey, SavedGameFormat::Write(engine.roundState));
    // Runs the stop in the middle of the state read, on the same thread, which reproduces the
    // overlap on every run without a second thread. The saving code must therefore let StopEngine
    // through while it reads.
    engine.whileReadingState = [this]
    {
        imitator->StopEngine();
    };

    lifecycle.NotifyPaused(true);

    EXPECT_FALSE(preferences.HasKey(WebsocketImitator::SessionProgressKey));
    EXPECT_FALSE(imitator->HasEngine());
}

// The last round has won the game and the seats are still hearing its end: the game is over in
// all but the telling, and a stored copy would play one round too many when resumed.
TEST_F(WebsocketImitatorTest, AGameWonByItsLastRoundIsForgottenByAPauseOrAQuit)
{
    Start();
    // The second pass repeats the same steps with a quit in place of the second pause, as both
    // must delete the copy.
    for (const bool quit : {false, true})
    {
        auto& engine = StartGame();
        engine.roundState = RoundStates::MidBidding();
        lifecycle.NotifyPaused(true);
        // Without this copy the check after the win would pass even if nothing were ever deleted.
        ASSERT_TRUE(preferences.HasKey(WebsocketImitator::SessionProgressKey));
        lifecycle.NotifyPaused(false);
        engine.gameWon = true;

        quit ? lifecycle.NotifyQuit() : lifecycle.NotifyPaused(true);

        EXPECT_FALSE(preferences.HasKey(WebsocketImitator::SessionProgressKey)) << "quit " << quit;
        // Returns to the foreground, so the next pass can begin with a pause of its own.
        lifecycle.NotifyPaused(false);
    }
}

TEST_F(WebsocketImitatorTest, AGameEndingWhileQuittingSavesItIsForgotten)
{
    Start();
    auto& engine = StartGame();
    engine.roundState = RoundStates::MidBidding();
    engine.whileReadingState = [this]
    {
        imitator->StopEngine();
    };

    lifecycle.NotifyQuit();

    EXPECT_FALSE(preferences.HasKey(WebsocketImitator::SessionProgressKey));
    // Both the hook and the quit itself want the engine stopped, but it is stopped only once.
    EXPECT_EQ(engine.stopCount, 1);
}

TEST_F(WebsocketImitatorTest, APauseWithoutAGameForgetsTheSavedOne)
{
    // Start leaves an unreadable text in place, so it is still there when the pause comes. The
    // pause finds no running game and removes whatever is stored, readable or not.
    preferences.SetString(WebsocketImitator::SessionProgressKey, "not a game");
    Start();

    lifecycle.NotifyPaused(true);

    EXPECT_FALSE(preferences.HasKey(WebsocketImitator::SessionProgressKey));
    EXPECT_TRUE(preferences.HasKey(WebsocketImitator::BackgroundTimeKey));
}

TEST_F(WebsocketImitatorTest, QuittingStoresTheRunningGameAndStopsIt)
{
    Start();
    auto& engine = StartGame();
    engine.roundState = RoundStates::MidBidding();
    // Stores a background time first, so the check below shows that a quit removes it while it
    // keeps the game.
    lifecycle.NotifyPaused(true);

    lifecycle.NotifyQuit();

    EXPECT_FALSE(preferences.HasKey(WebsocketImitator::BackgroundTimeKey));
    EXPECT_EQ(preferences.GetString(WebsocketImitator::SessionProgressKey),
              SavedGameFormat::Write(engine.roundState));
    EXPECT_EQ(engine.stopCount, 1);
    EXPECT_FALSE(imitator->HasEngine());
}

TEST_F(WebsocketImitatorTest, QuittingWithoutAGameForgetsBothKeys)
{
    // Neither text is a valid value. Both keys are deleted without regard to what they hold.
    preferences.SetString(WebsocketImitator::SessionProgressKey, "old");
    preferences.SetString(WebsocketImitator::BackgroundTimeKey, "old");
    Start();

    lifecycle.NotifyQuit();

    EXPECT_FALSE(preferences.HasKey(WebsocketImitator::SessionProgressKey));
    EXPECT_FALSE(preferences.HasKey(WebsocketImitator::BackgroundTimeKey));
}

TEST_F(WebsocketImitatorTest, ComingBackAfter20SecondsOrMoreReloadsTheScene)
{
    using namespace std::chrono;
    // The limit is inclusive: 19.9 seconds keeps the scene and exactly 20 reloads it. The log
    // shows the seconds without trailing zeros, and 46 microseconds appear in exponent form as
    // 4.6E-05.
    const struct
    {
        microseconds away;
        int reloads;
        const char* logged;
    } cases[] = {
        {milliseconds{19900}, 0, "seconds 19.9"},   {milliseconds{20000}, 1, "seconds 20"},
        {milliseconds{20001}, 1, "seconds 20.001"}, {hours{5}, 1, "seconds 18000"},
        {milliseconds{0}, 0, "seconds 0"},          {microseconds{46}, 0, "seconds 4.6E-05"},
    };
    Start();
    for (const auto& test : cases)
    {
        // One imitator serves all cases, so the counter and the log start afresh each time. The
        // clock just keeps advancing, as only the distance between pause and return counts.
        reloads = 0;
        errors.clear();
        lifecycle.NotifyPaused(true);
        now += test.away;

        lifecycle.NotifyPaused(false);

        EXPECT_EQ(reloads, test.reloads) << test.logged;
        EXPECT_THAT(errors, ElementsAre(test.logged));
    }
}

TEST_F(WebsocketImitatorTest, ComingBackWithNoStoredTimeChangesNothing)
{
    Start();
    lifecycle.NotifyPaused(true);
    // Deleted after the pause, which shows that the return goes by the stored time and not by one
    // kept in memory. An hour away would otherwise reload the scene, and not even a "seconds" line
    // is logged.
    preferences.DeleteKey(WebsocketImitator::BackgroundTimeKey);
    now += std::chrono::hours{1};

    lifecycle.NotifyPaused(false);

    EXPECT_EQ(reloads, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WebsocketImitatorTest, AnUnreadableStoredTimeChangesNothing)
{
    Start();
    lifecycle.NotifyPaused(true);
    // Well-formed JSON text, but no date. The return logs one error quoting the text and treats
    // the time away as unknown, so the hour that passed does not reload the scene.
    preferences.SetString(WebsocketImitator::BackgroundTimeKey, "\"last tuesday\"");
    now += std::chrono::hours{1};

    lifecycle.NotifyPaused(false);

    EXPECT_EQ(reloads, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("last tuesday"));
}

TEST_F(WebsocketImitatorTest, AStoredTimeOfAnotherOffsetCountsTheRealElapsedTime)
{
    Start();
    lifecycle.NotifyPaused(true);
    // 16:00 UTC written as 11:00 at five hours west.
    preferences.SetString(WebsocketImitator::BackgroundTimeKey, "\"2024-03-05T11:00:00-05:00\"");
    now += std::chrono::seconds{25};

    lifecycle.NotifyPaused(false);

    EXPECT_EQ(reloads, 1);
    // The stored time is the same instant as the fixture's clock before the advance. Ignoring the
    // offset would count five hours more and log 18025 seconds instead of 25.
    EXPECT_THAT(errors, ElementsAre("seconds 25"));
}

TEST_F(WebsocketImitatorTest, DestroyingTheImitatorWaitsForAMessageBeingHandledOnTheGameThread)
{
    Start();
    auto& engine = StartGame();
    // Signals that the handler is running on the game thread. A promise can be fulfilled only
    // once, so exactly one message may arrive through this hook.
    std::promise<void> entered;
    std::atomic<bool> finished{false};
    onMessage = [&](WebsocketEvents)
    {
        entered.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        finished = true;
    };
    std::thread gameThread(
        [&] {
            engine.trickEnd.Raise(&engine, Belot::Engine::Game::TrickResult(PlayerPosition::East, 1, 0, 20));
        });
    // Without this wait the imitator could be destroyed before the message is being handled, and
    // the test would prove nothing.
    entered.get_future().wait();

    imitator.reset();

    // Checked before the join on purpose: after it the handler has ended in any case, and the
    // check would hold even if the destructor had not waited.
    EXPECT_TRUE(finished);
    gameThread.join();
}

// A crash, a kill or a power cut after the contract or after a trick loses at most the trick in
// progress: the game is stored then, as a pause would store it.
TEST_F(WebsocketImitatorTest, TheGameIsStoredOnceTheContractIsMadeAndAfterEveryTrick)
{
    Start();
    auto& engine = StartGame();
    ASSERT_FALSE(preferences.HasKey(WebsocketImitator::SessionProgressKey));

    // The contract is made: South is dealt its eight cards.
    engine.roundState = RoundStates::AfterContract();
    // Eight cards mark the deal after the contract; the five-card deal during the bidding must not
    // trigger a save.
    auto southHand = Hand({0, 1, 2, 3, 4, 5, 6, 7});
    engine.cardDistribution.Raise(&engine, Belot::Engine::Players::CardDistributionContext(
                                               PlayerPosition::North, PlayerPosition::South, &southHand));
    // A save may still be pending when Raise returns, so the preferences are read only after a
    // flush.
    imitator->FlushSaves();
    EXPECT_EQ(preferences.GetString(WebsocketImitator::SessionProgressKey),
              SavedGameFormat::Write(engine.roundState));

    // A trick ends, told to each of the four seats.
    {
        // The engine's mutex is held for this write because a save may read the state from another
        // thread.
        std::lock_guard lock(engine.mutex);
        engine.roundState = RoundStates::AfterCards(4);
    }
    // The same trick end arrives four times, once for each seat. The stored result must be the
    // state after these four cards, with the game still running.
    for (int seat = 0; seat < 4; ++seat)
    {
        engine.trickEnd.Raise(&engine, Belot::Engine::Game::TrickResult(PlayerPosition::East, 1, 0, 10));
    }
    imitator->FlushSaves();
    EXPECT_EQ(preferences.GetString(WebsocketImitator::SessionProgressKey),
              SavedGameFormat::Write(RoundStates::AfterCards(4)));
    EXPECT_EQ(engine.stopCount, 0);
}

// The five-card deal of the bidding is not a point to store at; a game that ended or was left is
// never stored again by a trick's end heard late.
TEST_F(WebsocketImitatorTest, NoGameIsStoredBeforeTheContractNorAfterTheGameEndsOrIsLeft)
{
    Start();
    // The first pass ends the game through the engine and the second through a leave request,
    // since both must block later saves.
    for (const bool leave : {false, true})
    {
        auto& engine = StartGame();
        engine.roundState = RoundStates::MidBidding();
        auto southHand = Hand({0, 1, 2, 3, 4});
        engine.cardDistribution.Raise(&engine, Belot::Engine::Players::CardDistributionContext(
                                                   PlayerPosition::North, PlayerPosition::South, &southHand));
        imitator->FlushSaves();
        EXPECT_FALSE(preferences.HasKey(WebsocketImitator::SessionProgressKey)) << "leave " << leave;

        engine.roundState = RoundStates::AfterCards(8);
        // Asks for a save just before the game ends, without a flush in between. A save still
        // pending at that point must not write the game back after it was forgotten.
        engine.trickEnd.Raise(&engine, Belot::Engine::Game::TrickResult(PlayerPosition::East, 2, 0, 10));
        leave ? imitator->Send(std::make_shared<Network::Data::LeaveGameBody>())
              : engine.gameEnd.Raise(&engine, Belot::Engine::Game::GameResult(9, 1012, 640));
        // The trick end heard late, after the engine was retired. The flush that follows gives a
        // wrongly queued save the chance to show up before the check.
        engine.trickEnd.Raise(&engine, Belot::Engine::Game::TrickResult(PlayerPosition::East, 2, 0, 10));
        imitator->FlushSaves();

        EXPECT_FALSE(preferences.HasKey(WebsocketImitator::SessionProgressKey)) << "leave " << leave;
    }
}

// A stored game in which a team already reached the target sends the start to the lobby: it is
// forgotten at once, not played on unseen, and not stored again by the next quit.
TEST_F(WebsocketImitatorTest, ASavedGameAlreadyWonIsAnnouncedThenForgottenAndNotPlayed)
{
    // One pair for each team as the winner. The second has exactly 501 against a target of 501, so
    // reaching the target is enough and it need not be exceeded.
    for (const auto& [southNorth, eastWest] : {std::pair{512, 230}, std::pair{180, 501}})
    {
        RoundState saved = RoundStates::AfterCards(13);
        saved.MaxScore = 501;
        saved.SouthNorthPoints = southNorth;
        saved.EastWestPoints = eastWest;
        preferences.SetString(WebsocketImitator::SessionProgressKey, SavedGameFormat::Write(saved));
        engines.clear();
        // The log belongs to the fixture and still holds the previous pass's Reconnect, which
        // would break the check for a single message.
        log.Clear();

        Start();

        ASSERT_THAT(log.Kinds(), ElementsAre(WebsocketEvents::Reconnect)) << southNorth;
        // The game is announced as active, with its scores, although no JoinRoom follows and no
        // engine is made.
        EXPECT_TRUE(Body<Network::Data::ReconnectBody>(0)->active);
        EXPECT_TRUE(engines.empty()) << "no game was started";
        EXPECT_FALSE(imitator->HasEngine());
        EXPECT_FALSE(preferences.HasKey(WebsocketImitator::SessionProgressKey));

        // A quit normally stores the running game. With no engine there must be nothing to write,
        // so the finished game does not come back at the next start.
        lifecycle.NotifyQuit();
        EXPECT_FALSE(preferences.HasKey(WebsocketImitator::SessionProgressKey)) << southNorth;
        // The subscription is released while the imitator still exists, the same order in which
        // the fixture's members are destroyed.
        subscription = {};
        imitator.reset();
    }
}
