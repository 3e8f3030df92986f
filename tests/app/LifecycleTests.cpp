#include "GameplayAppSupport.h"

#include "network/SavedGameFormat.h"
#include "network/WebsocketImitator.h"
#include "network/data/ReconnectBody.h"
#include "platform/system/Lifecycle.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace GameplayApp;
using Network::WebsocketImitator;

namespace
{
constexpr const char* SavedGameKey = WebsocketImitator::SessionProgressKey;
constexpr const char* BackgroundTimeKey = WebsocketImitator::BackgroundTimeKey;

// A game at the 501 table, dealt and waiting for the user's bid.
class Lifecycle : public ::testing::Test
{
protected:
    void SetUp() override { StartGameAtTable(harness, 1); }

    Platform::Lifecycle& AppLifecycle() const { return harness.App().AppLifecycle(); }

    // The application goes to the background and comes back after that long.
    void AwayFor(std::chrono::milliseconds absence)
    {
        AppLifecycle().NotifyPaused(true);
        harness.serverNow += absence;
        AppLifecycle().NotifyPaused(false);
    }

    // What a scene that resumes the saved game shows: the loading screen (its 2 s, then its bar
    // filling over 6 s, 6 s more and its fade), then the gameplay screen with the game's table and,
    // over it, the offer to continue.
    void ExpectTheGameResumedThroughTheLoadingScreen()
    {
        App::SceneContextInstaller& scene = harness.Scene();
        EXPECT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Loading);
        ASSERT_NE(scene.LoadingScreen(), nullptr);
        auto reconnect = std::dynamic_pointer_cast<const Network::Data::ReconnectBody>(
            scene.NetworkService().GetStream(WebsocketEvents::Reconnect).Value());
        ASSERT_NE(reconnect, nullptr);
        EXPECT_TRUE(reconnect->active);
        EXPECT_EQ(reconnect->maxScore, 501);
        EXPECT_TRUE(LocalNetwork(scene).Websocket().HasEngine()) << "the saved game runs again";

        ASSERT_TRUE(StepUntil(
            harness, [&] { return CurrentPopupName(scene) == "ContinueGamePopup"; }, 20.0))
            << "the continue popup follows the loading screen";
        EXPECT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Gameplay);
        ASSERT_NE(GameplayScreenOf(scene), nullptr);
        EXPECT_NE(GameplayScreenOf(scene)->TableView(), nullptr) << "the resumed game has its table";
        harness.Step(1.0);
        EXPECT_EQ(scene.LoadingScreen(), nullptr) << "the loading screen is gone";
        EXPECT_TRUE(StepUntil(harness, [&] { return HasBody(scene, WebsocketEvents::ValidBids); }))
            << "the resumed game asks the user to bid again";
    }

    AppTest::AppHarness harness{SmallWindow()};
};
} // namespace

TEST_F(Lifecycle, PausingSavesTheGameWhileItGoesOn)
{
    AppLifecycle().NotifyPaused(true);

    ASSERT_TRUE(harness.preferences.HasKey(SavedGameKey));
    ASSERT_TRUE(harness.preferences.HasKey(BackgroundTimeKey));
    const auto saved = Network::SavedGameFormat::Read(harness.preferences.GetString(SavedGameKey));
    EXPECT_EQ(saved.MaxScore, 501);
    EXPECT_TRUE(LocalNetwork(harness.Scene()).Websocket().HasEngine());
    EXPECT_EQ(harness.Scene().Screens().CurrentScreenState(), ScreenState::Gameplay);
}

TEST_F(Lifecycle, AReturnWithinTwentySecondsKeepsTheSceneAndTheGame)
{
    App::SceneContextInstaller* scene = &harness.Scene();
    Views::BaseView* table = GameplayScreenOf(*scene)->TableView();

    AwayFor(std::chrono::milliseconds(19900));
    harness.Step(1.0);

    EXPECT_EQ(harness.App().ScenesBuilt(), 1u);
    EXPECT_EQ(&harness.Scene(), scene);
    EXPECT_EQ(scene->Screens().CurrentScreenState(), ScreenState::Gameplay);
    EXPECT_EQ(GameplayScreenOf(*scene)->TableView(), table);
    EXPECT_TRUE(LocalNetwork(*scene).Websocket().HasEngine());
}

TEST_F(Lifecycle, AReturnAfterTwentySecondsRebuildsTheSceneAndResumesTheGame)
{
    AwayFor(std::chrono::seconds(20));
    harness.Step(AppTest::AppHarness::FrameSeconds);

    EXPECT_EQ(harness.App().ScenesBuilt(), 2u);
    ExpectTheGameResumedThroughTheLoadingScreen();
}

TEST_F(Lifecycle, QuittingSavesTheGameAndTheNextStartResumesIt)
{
    // When the application quits
    AppLifecycle().NotifyQuit();

    // Then the game is saved, the engine stopped and no background time is left
    EXPECT_TRUE(harness.preferences.HasKey(SavedGameKey));
    EXPECT_FALSE(harness.preferences.HasKey(BackgroundTimeKey));
    EXPECT_FALSE(LocalNetwork(harness.Scene()).Websocket().HasEngine());

    // And the next start resumes it, and goes on with it once the user says so
    Restart(harness);
    ExpectTheGameResumedThroughTheLoadingScreen();
    App::SceneContextInstaller& scene = harness.Scene();
    Tap(harness, At(*scene.Popups().Current(), "_continueButton"));
    harness.Step(1.0);
    EXPECT_TRUE(scene.Popups().IsQueueEmpty());
    EXPECT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Gameplay);
    EXPECT_TRUE(LocalNetwork(scene).Websocket().HasEngine());
    EXPECT_TRUE(IsTappable(harness, GameplayScreenOf(scene)->SettingsButton()));
}

TEST_F(Lifecycle, AGameLeftWithTheBackKeyIsNotResumedAtTheNextStart)
{
    // Given the game left through the back key and the leave popup
    App::SceneContextInstaller& scene = harness.Scene();
    PressBack(harness);
    ASSERT_TRUE(StepUntil(
        harness, [&] { return CurrentPopupName(scene) == "LeaveGamePopup"; }, 2.0));
    harness.Step(0.5);
    Tap(harness, At(*scene.Popups().Current(), "_yesButton"));
    harness.Step(1.0);
    ASSERT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Lobby);

    // When the application goes to the background, then quits, and starts again
    AppLifecycle().NotifyPaused(true);
    EXPECT_FALSE(harness.preferences.HasKey(SavedGameKey)) << "nothing to resume";
    AppLifecycle().NotifyQuit();
    Restart(harness);
    harness.Step(6.4);

    // Then it opens on the lobby with no game
    EXPECT_EQ(harness.Scene().Screens().CurrentScreenState(), ScreenState::Lobby);
    EXPECT_FALSE(LocalNetwork(harness.Scene()).Websocket().HasEngine());
    EXPECT_TRUE(harness.Scene().Popups().IsQueueEmpty());
}
