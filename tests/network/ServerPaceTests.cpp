#include "network/WebsocketImitator.h"

#include "engine/EngineSettings.h"
#include "engine/ThinkPace.h"
#include "network/data/FindRoomBody.h"
#include "network/data/TalkSendBody.h"
#include "network/data/TalkedBody.h"
#include "platform/system/Lifecycle.h"
#include "platform/system/MemoryPreferences.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

using Belot::Engine::EngineSettings;
using Belot::Engine::ThinkPace;
using Belot::Engine::Players::PlayerPosition;
using Network::WebsocketImitator;
using Network::Data::WebsocketEvents;

namespace
{

// Think bounds long enough that a game pausing by them stands still for the whole test.
constexpr ThinkPace Endless{600000, 600001};

// A server of its own, running the engine host's real game at the pace it was built with, and the
// messages it has sent so far.
class PacedServer
{
public:
    explicit PacedServer(ThinkPace pace)
    {
        WebsocketImitator::Options options;
        options.thinkTimeMin = pace.Min;
        options.thinkTimeMax = pace.Max;
        imitator = std::make_unique<WebsocketImitator>(preferences, lifecycle, std::move(options));
        subscription = imitator->OnEvent.Subscribe(
            [this](WebsocketEvents kind, const WebsocketImitator::Body& body)
            {
                {
                    std::lock_guard lock(mutex);
                    messages.push_back({kind, body});
                }
                received.notify_all();
            });
        imitator->Initialize();
    }

    void Send(const WebsocketImitator::SendBody& body) { imitator->Send(body); }

    // Waits for a message of the kind (and, for Talked, of the seat); false only if it never comes.
    bool WaitFor(WebsocketEvents kind, PlayerPosition seat = PlayerPosition::Unknown)
    {
        std::unique_lock lock(mutex);
        return received.wait_for(lock, std::chrono::seconds(30), [&] { return Has(kind, seat); });
    }

    bool HasReceived(WebsocketEvents kind)
    {
        std::lock_guard lock(mutex);
        return Has(kind, PlayerPosition::Unknown);
    }

private:
    struct Message
    {
        WebsocketEvents kind;
        WebsocketImitator::Body body;
    };

    bool Has(WebsocketEvents kind, PlayerPosition seat) const
    {
        for (const auto& message : messages)
        {
            if (message.kind != kind)
            {
                continue;
            }
            if (seat == PlayerPosition::Unknown ||
                static_cast<const Network::Data::TalkedBody&>(*message.body).playerPosition == seat)
            {
                return true;
            }
        }
        return false;
    }

    Platform::MemoryPreferences preferences;
    Platform::Lifecycle lifecycle;
    std::mutex mutex;
    std::condition_variable received;
    std::vector<Message> messages;
    std::unique_ptr<WebsocketImitator> imitator;
    Common::Subscription subscription;
};

struct StartOrder
{
    bool quickFirst;
    std::string name;
};

void PrintTo(const StartOrder& order, std::ostream* out)
{
    *out << order.name;
}

class TwoServers : public testing::TestWithParam<StartOrder>
{
};

} // namespace

// Each server's game keeps the pace of its own server, whichever starts last, and neither writes
// the process's defaults.
TEST_P(TwoServers, InOneProcessEachPlaysAtItsOwnPace)
{
    const auto defaults = EngineSettings::DefaultThinkPace();
    PacedServer quick(ThinkPace{0, 0});
    PacedServer endless(Endless);
    const auto findRoom = std::make_shared<Network::Data::FindRoomBody>(501, true);

    // Given both games started, in either order
    if (GetParam().quickFirst)
    {
        quick.Send(findRoom);
        endless.Send(findRoom);
    }
    else
    {
        endless.Send(findRoom);
        quick.Send(findRoom);
    }

    // When the user passes at the quick table
    ASSERT_TRUE(quick.WaitFor(WebsocketEvents::ValidBids));
    quick.Send(std::make_shared<Network::Data::TalkSendBody>(Belot::Engine::Game::BidType::Pass));

    // Then East there thinks at that table's pace and bids, while the other table still pauses
    // after its deal
    EXPECT_TRUE(quick.WaitFor(WebsocketEvents::Talked, PlayerPosition::East));
    ASSERT_TRUE(endless.WaitFor(WebsocketEvents::GetCards));
    EXPECT_FALSE(endless.HasReceived(WebsocketEvents::ValidBids));
    EXPECT_EQ(EngineSettings::DefaultThinkPace(), defaults);
}

INSTANTIATE_TEST_SUITE_P(StartOrders, TwoServers,
                         testing::Values(StartOrder{true, "QuickTableFirst"},
                                         StartOrder{false, "QuickTableLast"}),
                         TestSupport::NamedBy([](const StartOrder& c) { return c.name; }));
