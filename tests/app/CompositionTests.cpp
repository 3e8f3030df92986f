/*
 * Checks how the application wires a scene together: layer order, which services are shared and
 * which are made per table or per use, the reminders set at each start, and when a return from the
 * background rebuilds the scene. Each test builds its own harness and reads objects through the
 * scene, mostly comparing addresses to tell shared from separate. Frames advance only when a test
 * steps the harness, on a virtual clock, while network answers arrive in real time and are awaited
 * by polling. Absence is measured with the harness's server time, which the tests move by hand.
 */
#include "app/AppTestSupport.h"
#include "app/TableContextInstaller.h"

#include "network/INetworkService.h"
#include "network/data/FindRoomBody.h"
#include "network/data/ReconnectBody.h"
#include "network/data/WebsocketEvents.h"
#include "services/RoomService.h"
#include "views/framework/PopupsView.h"
#include "views/framework/PopupsViewController.h"
#include "views/framework/ScreenManager.h"
#include "views/gameplay/TableView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Network::Data::WebsocketEvents;

namespace
{
// The stream's current body; the game thread fills it, so the test waits a little for it.
template <typename TBody = Network::Data::BaseSocketReceiveBody>
std::shared_ptr<const TBody> WaitForBody(const App::SceneContextInstaller& scene, WebsocketEvents kind)
{
    // A real-time limit, because the virtual clock stands still while this loop sleeps and no
    // frames run. Ten seconds is only the ceiling; the loop returns as soon as the stream holds a
    // body.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (auto body = scene.NetworkService().GetStream(kind).Value())
        {
            // A body of another type gives null at once instead of more waiting, so a null result
            // means either a timeout or an unexpected type.
            return std::dynamic_pointer_cast<const TBody>(body);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return nullptr;
}
} // namespace

TEST(Composition, TheSceneStartsOnTheLoadingScreenWithThePopupLayerAboveIt)
{
    AppTest::AppHarness harness;
    harness.Step(0.1);

    App::SceneContextInstaller& scene = harness.Scene();
    ASSERT_NE(scene.LoadingScreen(), nullptr);
    EXPECT_EQ(scene.LoadingScreen()->Name(), "LoadingScreen");
    EXPECT_EQ(scene.Screens().CurrentScreenState(), Views::ScreenManager::ScreenState::Loading);
    // Sibling order is compared pairwise: screens lowest, panels above them and popups on top.
    EXPECT_GT(scene.PopupsLayer().SiblingIndex(), scene.PanelsLayer().SiblingIndex());
    EXPECT_GT(scene.PanelsLayer().SiblingIndex(), scene.ScreensLayer().SiblingIndex());
    // With no saved game the server said so at once.
    auto reconnect = WaitForBody<Network::Data::ReconnectBody>(scene, WebsocketEvents::Reconnect);
    ASSERT_NE(reconnect, nullptr);
    EXPECT_FALSE(reconnect->active);
}

TEST(Composition, EveryTableGetsItsOwnRoomServiceAndEveryUseItsOwnController)
{
    AppTest::AppHarness harness;
    App::SceneContextInstaller& scene = harness.Scene();

    // Two tables made from the template, as two games would
    auto first = scene.Templates().Instantiate("Views/TableView");
    // Both tables stay alive to the end of the test, so different addresses really mean different
    // objects and not memory used again.
    auto second = scene.Templates().Instantiate("Views/TableView");
    auto* firstTable = dynamic_cast<Views::Gameplay::TableView*>(first.get());
    auto* secondTable = dynamic_cast<Views::Gameplay::TableView*>(second.get());
    ASSERT_NE(firstTable, nullptr);
    ASSERT_NE(secondTable, nullptr);

    // Then each has its own room state and popup queue, shared by what belongs to that table only
    EXPECT_NE(&firstTable->Services().Room, &secondTable->Services().Room);
    EXPECT_NE(&firstTable->Services().Popups, &secondTable->Services().Popups);
    EXPECT_EQ(&firstTable->Services().App, &scene.AppServices());
    EXPECT_EQ(&firstTable->Services().App.Player, &scene.Player());
    // The temporary context lives until the comparison is over, so its room cannot share an
    // address with the first table's by reuse.
    EXPECT_NE(&scene.MakeTableContext()->Room(), &firstTable->Services().Room);
    // Controllers are made per use
    EXPECT_NE(scene.MakePopupsViewController(), scene.MakePopupsViewController());
    // And the scene's services are one each
    EXPECT_EQ(&scene.Player(), &harness.Scene().Player());
    EXPECT_EQ(&scene.PopupsLayerView(), scene.PopupsLayer().FindDescendant("PopupsView"));
}

// Compares addresses, since a controller working on a copy or a second instance of a service would
// miss the state the scene holds.
TEST(Composition, EveryControllerWorksWithTheScenesOwnServicesAndQuitsTheCleanWay)
{
    AppTest::AppHarness harness;
    App::SceneContextInstaller& scene = harness.Scene();

    const Views::ControllerServices& services = scene.AppServices();
    EXPECT_EQ(&services.Network, &scene.NetworkService());
    EXPECT_EQ(&services.Player, &scene.Player());
    EXPECT_EQ(&services.Sound, &scene.Sound());
    EXPECT_EQ(&services.Localization, &scene.Localization());
    EXPECT_EQ(&services.Screens, &scene.Screens());
    EXPECT_EQ(&services.Popups, &scene.Popups());
    EXPECT_EQ(&services.Panels, &scene.Panels());
    EXPECT_EQ(&services.Timers, &harness.App().Loop().GetTimers());

    ASSERT_TRUE(services.QuitApplication);
    EXPECT_FALSE(harness.App().Loop().IsQuitting());
    // Only the loop's flag is checked; no frame is run after the request.
    services.QuitApplication();
    EXPECT_TRUE(harness.App().Loop().IsQuitting());
}

TEST(Composition, ANewTableStartsWithAFreshRoomState)
{
    AppTest::AppHarness harness;
    App::SceneContextInstaller& scene = harness.Scene();
    auto first = scene.MakeTableContext();
    first->Room().SetDealOrder(3);
    first->Room().SetAvailableBids({1, 2});

    // Made after the first room was changed to deal order 3 and two bids, and while that context
    // still exists, so any state shared between tables would show up here.
    auto next = scene.MakeTableContext();

    EXPECT_EQ(next->Room().GetDealOrder(), 0);
    EXPECT_TRUE(next->Room().GetAvailableBids().empty());
}

TEST(Composition, EachSceneStartReplacesTheRemindersByTwoNewOnes)
{
    AppTest::AppHarness harness;
    // One frame is enough for a start to have set its reminders; the same holds after the reload
    // below.
    harness.Step(1.0 / 60.0);
    const auto firstStart = harness.notifications.Scheduled();
    ASSERT_EQ(firstStart.size(), 2u);

    harness.App().ReloadScene();
    harness.Step(1.0 / 60.0);

    const auto secondStart = harness.notifications.Scheduled();
    ASSERT_EQ(secondStart.size(), 2u);
    // Two reminders with new ids show that the old pair was replaced: keeping it would leave the
    // same ids, and adding to it would give four.
    EXPECT_NE(secondStart[0].Id, firstStart[0].Id);
    EXPECT_NE(secondStart[1].Id, firstStart[1].Id);
    EXPECT_EQ(harness.notifications.Channels().size(), 1u);
    EXPECT_EQ(secondStart[1].Notification.FireTime - secondStart[0].Notification.FireTime,
              std::chrono::hours(24));
}

// Follows one saved game across a rebuild: start it, pause, move the server time, resume, run a
// frame, then look at the new scene. The old scene's pointer is used only before that frame;
// afterwards the scene is fetched from the harness again.
TEST(SceneReload, AReturnAfterALongAbsenceRebuildsTheSceneAndResumesTheSavedGame)
{
    AppTest::AppHarness harness;
    harness.Step(0.1);
    App::SceneContextInstaller* before = &harness.Scene();
    before->NetworkService().Send(std::make_shared<Network::Data::FindRoomBody>(501, false));
    // Waits for the cards so that a game is under way when the application is paused and there is
    // progress to save.
    ASSERT_NE(WaitForBody(*before, WebsocketEvents::GetCards), nullptr) << "the game started dealing";

    // When the game goes to the background and comes back 30 seconds later
    harness.App().AppLifecycle().NotifyPaused(true);
    ASSERT_TRUE(harness.preferences.HasKey("last-session-progress"));
    // The application reads this value through its server clock callback, so the absence passes
    // without running any frames.
    harness.serverNow += std::chrono::seconds(30);
    harness.App().AppLifecycle().NotifyPaused(false);
    EXPECT_EQ(harness.App().ScenesBuilt(), 1u) << "the reload waits for the next frame";
    harness.Step(1.0 / 60.0);

    // Then a new scene was built, back on its loading screen, and it resumed the saved game
    EXPECT_EQ(harness.App().ScenesBuilt(), 2u);
    App::SceneContextInstaller& after = harness.Scene();
    EXPECT_EQ(after.Screens().CurrentScreenState(), Views::ScreenManager::ScreenState::Loading);
    ASSERT_NE(after.LoadingScreen(), nullptr);
    // One each for screens, panels and popups; leftovers of the old scene would raise the count.
    EXPECT_EQ(harness.App().Stage().Root().ChildCount(), 3u) << "only the new scene's layers remain";
    auto reconnect = WaitForBody<Network::Data::ReconnectBody>(after, WebsocketEvents::Reconnect);
    ASSERT_NE(reconnect, nullptr);
    EXPECT_TRUE(reconnect->active);
    // The score limit given when the room was requested comes back, which ties the resumed game to
    // the saved one.
    EXPECT_EQ(reconnect->maxScore, 501);
    EXPECT_NE(WaitForBody(after, WebsocketEvents::JoinRoom), nullptr);
}

TEST(SceneReload, AShortAbsenceKeepsTheScene)
{
    AppTest::AppHarness harness;
    harness.App().AppLifecycle().NotifyPaused(true);
    // At 19.9 seconds the scene is kept and at 30 in the test above it is rebuilt, so the limit
    // lies between the two.
    harness.serverNow += std::chrono::milliseconds(19900);
    harness.App().AppLifecycle().NotifyPaused(false);
    // A reload waits for a frame, so a few are run before counting; otherwise the count would
    // still be 1 even with a reload pending.
    harness.Step(0.1);

    EXPECT_EQ(harness.App().ScenesBuilt(), 1u);
}
