/*
 * Drives the local network service with fake engines and checks what the subscribers of its event
 * streams receive. A stream hands over the value it holds on subscription and then each change, so
 * a recorder sees a sequence that usually begins with null. Tests push bodies in through
 * OnMessage, send requests as a player would, or raise an engine event on a second thread. The end
 * of a game and leaving it both deliver their body first and then clear the streams to null.
 */
#include "network/LocalNetworkService.h"

#include "FakeGameEngine.h"
#include "RoundStates.h"
#include "network/SavedGameFormat.h"
#include "network/data/FindRoomBody.h"
#include "network/data/GameEndBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/LeaveGameBody.h"
#include "network/data/ReconnectBody.h"
#include "platform/system/Lifecycle.h"
#include "platform/system/MemoryPreferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using Network::INetworkService;
using Network::LocalNetworkService;
using Network::WebsocketImitator;
using Network::Data::WebsocketEvents;
using NetworkTests::FakeGameEngine;
using ::testing::ElementsAre;

namespace
{

class LocalNetworkServiceTest : public ::testing::Test
{
protected:
    // A saved game has to be in the preferences before this is called, because the service looks
    // for it while being built. Preferences and lifecycle belong to the fixture and so outlive a
    // service held by a test.
    std::unique_ptr<LocalNetworkService> Create()
    {
        WebsocketImitator::Options options;
        options.engineFactory = [this](Belot::Engine::ComputerLevel)
        {
            auto engine = std::make_shared<FakeGameEngine>();
            // The fixture shares ownership of each engine, so a test can still inspect one after
            // the service has let it go. The newest is at the back.
            engines.push_back(engine);
            return engine;
        };
        options.thinkTimeMin = 0;
        options.thinkTimeMax = 0;
        options.errorLog = [](const std::string&) {
        };
        return std::make_unique<LocalNetworkService>(preferences, lifecycle, std::move(options));
    }

    // Every value a stream hands to a subscriber, nulls included.
    struct Recorder
    {
        // Subscribing calls the handler at once with the current value, while this constructor is
        // still running. The subscription is therefore declared after the mutex and the vector:
        // they exist before the first call, and it is destroyed before them.
        Recorder(const INetworkService& service, WebsocketEvents kind)
            : subscription(service.GetStream(kind).Subscribe(
                  [this](const INetworkService::Body& body)
                  {
                      // Values may arrive on the game thread while the test reads them.
                      std::lock_guard lock(mutex);
                      values.push_back(body);
                  }))
        {
        }
        std::vector<INetworkService::Body> Values()
        {
            std::lock_guard lock(mutex);
            return values;
        }
        std::mutex mutex;
        std::vector<INetworkService::Body> values;
        Common::Subscription subscription;
    };

    // Relies on the kinds being numbered from zero up to WebsocketEventsCount without gaps.
    static bool AllStreamsEmpty(const INetworkService& service)
    {
        for (int kind = 0; kind < Network::Data::WebsocketEventsCount; ++kind)
        {
            if (service.GetStream(static_cast<WebsocketEvents>(kind)).Value() != nullptr)
            {
                return false;
            }
        }
        return true;
    }

    Platform::MemoryPreferences preferences;
    Platform::Lifecycle lifecycle;
    std::vector<std::shared_ptr<FakeGameEngine>> engines;
};

} // namespace

TEST_F(LocalNetworkServiceTest, EveryKindHasAStreamAndOnlyReconnectHoldsABodyAtStart)
{
    const auto service = Create();

    for (int kind = 0; kind < Network::Data::WebsocketEventsCount; ++kind)
    {
        const auto value = service->GetStream(static_cast<WebsocketEvents>(kind)).Value();
        EXPECT_EQ(value != nullptr, kind == static_cast<int>(WebsocketEvents::Reconnect)) << kind;
    }
    // A number outside the known kinds throws instead of giving an empty stream.
    EXPECT_THROW(service->GetStream(static_cast<WebsocketEvents>(17)), std::out_of_range);
}

TEST_F(LocalNetworkServiceTest, ALateSubscriberReceivesTheStartUpReconnectOnce)
{
    const auto service = Create();

    Recorder reconnect(*service, WebsocketEvents::Reconnect);
    // A message of another kind must not deliver the reconnect again, so the recorder still holds
    // a single value.
    service->OnMessage(WebsocketEvents::GetCards, std::make_shared<Network::Data::GetCardsBody>());

    const auto values = reconnect.Values();
    ASSERT_EQ(values.size(), 1u);
    const auto body = std::dynamic_pointer_cast<const Network::Data::ReconnectBody>(values[0]);
    ASSERT_NE(body, nullptr);
    // No game was saved, so the start-up reconnect reports nothing to return to.
    EXPECT_FALSE(body->active);
}

TEST_F(LocalNetworkServiceTest, AResumedGameIsJoinedForViewsThatComeLater)
{
    // Written before Create, so the service finds a round in progress and resumes it during
    // construction, before anyone has subscribed.
    preferences.SetString(WebsocketImitator::SessionProgressKey,
                          Network::SavedGameFormat::Write(NetworkTests::RoundStates::MidBidding()));

    const auto service = Create();

    Recorder join(*service, WebsocketEvents::JoinRoom);
    Recorder reconnect(*service, WebsocketEvents::Reconnect);
    ASSERT_EQ(join.Values().size(), 1u);
    EXPECT_NE(join.Values()[0], nullptr);
    const auto body = std::dynamic_pointer_cast<const Network::Data::ReconnectBody>(reconnect.Values().at(0));
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->active);
    EXPECT_TRUE(service->Websocket().HasEngine());
}

TEST_F(LocalNetworkServiceTest, TheSameBodyTwiceNotifiesOnceAndNullOverNullNobody)
{
    const auto service = Create();
    Recorder cards(*service, WebsocketEvents::GetCards);
    const auto body = std::make_shared<Network::Data::GetCardsBody>();

    // The recorder gets null on subscribing and the body once; sending the same pointer again is
    // no change. For Played the stream already holds null, so another null adds nothing.
    service->OnMessage(WebsocketEvents::GetCards, body);
    service->OnMessage(WebsocketEvents::GetCards, body);
    Recorder played(*service, WebsocketEvents::Played);
    service->OnMessage(WebsocketEvents::Played, nullptr);

    EXPECT_THAT(cards.Values(), ElementsAre(nullptr, body));
    EXPECT_THAT(played.Values(), ElementsAre(nullptr));
}

TEST_F(LocalNetworkServiceTest, GameEndFromTheGameThreadClearsEveryStreamAndStopsTheEngineThere)
{
    const auto service = Create();
    service->Send(std::make_shared<Network::Data::FindRoomBody>(201, true));
    // Refers to the engine itself and not to the vector's entry, so it stays valid when the vector
    // grows.
    auto& engine = *engines.back();
    // Puts a body into a second stream, so that the check for empty streams has something that
    // must have been cleared.
    service->OnMessage(WebsocketEvents::GetCards, std::make_shared<Network::Data::GetCardsBody>());
    Recorder gameEnd(*service, WebsocketEvents::GameEnd);

    std::thread gameThread([&]
                           { engine.gameEnd.Raise(&engine, Belot::Engine::Game::GameResult(5, 210, 130)); });
    // Read before the join, because a joined thread no longer reports its id.
    const auto gameThreadId = gameThread.get_id();
    gameThread.join();

    const auto values = gameEnd.Values();
    // Null on subscribing, the result, then null from the clearing. The result of 210 to 130 is
    // reported as a win for SouthNorthTeam.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], nullptr);
    const auto body = std::dynamic_pointer_cast<const Network::Data::GameEndBody>(values[1]);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->PlayerPosition, Belot::Engine::Players::PlayerPosition::SouthNorthTeam);
    EXPECT_EQ(values[2], nullptr);
    EXPECT_TRUE(AllStreamsEmpty(*service));
    EXPECT_EQ(engine.stopCount, 1);
    // The stop has to happen on the thread that raised the event, not be handed to another one.
    EXPECT_EQ(engine.stoppedOn, gameThreadId);
    EXPECT_FALSE(service->Websocket().HasEngine());

    // Whoever subscribes after the end finds null and not the cards of the finished game.
    Recorder cards(*service, WebsocketEvents::GetCards);
    EXPECT_THAT(cards.Values(), ElementsAre(nullptr));
}

TEST_F(LocalNetworkServiceTest, ANextGameStartedByAGameEndListenerKeepsRunning)
{
    const auto service = Create();
    service->Send(std::make_shared<Network::Data::FindRoomBody>(201, true));
    auto& ended = *engines.back();
    // A listener that asks for the next game as soon as it hears the end, on the game thread.
    auto replay = service->GetStream(WebsocketEvents::GameEnd)
                      .Subscribe(
                          [&](const INetworkService::Body& body)
                          {
                              // Null arrives on subscribing and again when the streams are
                              // cleared. Without this check each of them would ask for another
                              // game.
                              if (body != nullptr)
                              {
                                  // This runs inside the event of the finished game, so the new
                                  // engine exists before the handling of the old end is complete.
                                  // What is left of that handling may stop the old engine only.
                                  service->Send(std::make_shared<Network::Data::FindRoomBody>(201, true));
                              }
                          });

    std::thread gameThread([&]
                           { ended.gameEnd.Raise(&ended, Belot::Engine::Game::GameResult(5, 210, 130)); });
    gameThread.join();

    // One engine for each request: the first game and the replay.
    ASSERT_EQ(engines.size(), 2u);
    EXPECT_EQ(ended.stopCount, 1);
    EXPECT_EQ(engines.back()->stopCount, 0);
    EXPECT_TRUE(engines.back()->startedWith.has_value());
    EXPECT_TRUE(service->Websocket().HasEngine());
}

TEST_F(LocalNetworkServiceTest, LeaveIsAcknowledgedThenEveryStreamIsClearedAndTheGameForgotten)
{
    const auto service = Create();
    service->Send(std::make_shared<Network::Data::FindRoomBody>(501, false));
    auto& engine = *engines.back();
    Recorder leaveAck(*service, WebsocketEvents::LeaveAck);

    service->Send(std::make_shared<Network::Data::LeaveGameBody>());

    // Null on subscribing, the acknowledgement, then null from the clearing. The acknowledgement
    // has to come before the clearing, or a listener would never see it.
    const auto values = leaveAck.Values();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NE(values[1], nullptr);
    EXPECT_EQ(values[2], nullptr);
    EXPECT_TRUE(AllStreamsEmpty(*service));
    // At least one stop is required; the exact number is left open.
    EXPECT_GE(engine.stopCount, 1);
    EXPECT_FALSE(service->Websocket().HasEngine());
}

TEST_F(LocalNetworkServiceTest, ServerErrorsReachTheSender)
{
    const auto service = Create();
    auto body = std::make_shared<Network::Data::LeaveGameBody>();
    // The body is given a kind that the server does not take as a request. The exception has to
    // pass through Send to the caller and not be swallowed on the way.
    body->evnt = static_cast<int>(WebsocketEvents::GetCards);

    EXPECT_THROW(service->Send(body), std::out_of_range);
}
