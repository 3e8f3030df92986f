#include "GameplayAppSupport.h"

#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "services/OBStatic.h"
#include "services/PlayerService.h"
#include "views/framework/PanelManager.h"
#include "views/screens/LobbyScreen.h"
#include "views/screens/TopPanel.h"

#include <gtest/gtest.h>

using namespace GameplayApp;

namespace
{
Views::Screens::LobbyScreen& Lobby(const App::SceneContextInstaller& scene)
{
    auto* lobby = dynamic_cast<Views::Screens::LobbyScreen*>(LobbyScreenOf(scene));
    if (!lobby)
    {
        throw std::runtime_error("The lobby is not open");
    }
    return *lobby;
}

std::string TopPanelName(const App::SceneContextInstaller& scene)
{
    return Lobby(scene).Header().UsernameText().Text();
}

// The back key (Escape) through SDL's queue, then one frame.
void PressBackKey(AppTest::AppHarness& harness)
{
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    harness.Step(AppTest::AppHarness::FrameSeconds);
}
} // namespace

TEST(ScreensFlow, AFirstStartReachesTheLobbyInSixPointFourSecondsAsPlayerWithAvatar13)
{
    AppTest::AppHarness harness(SmallWindow());
    App::SceneContextInstaller& scene = harness.Scene();

    harness.Step(6.3);
    EXPECT_NE(scene.LoadingScreen(), nullptr) << "the loading screen is still fading";
    EXPECT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Lobby);

    harness.Step(0.15);
    EXPECT_EQ(scene.LoadingScreen(), nullptr);
    EXPECT_EQ(scene.Player().Username(), "Player");
    EXPECT_EQ(harness.preferences.GetString(Services::PlayerService::UsernameKey), "Player");
    EXPECT_EQ(harness.preferences.GetInt(Services::PlayerService::AvatarKey), 13);
    EXPECT_EQ(TopPanelName(scene), "Player");
    EXPECT_EQ(scene.Player().Avatar(), harness.App().Sprites().Get(Platform::Art::ArtNames::Avatar(13)));
    EXPECT_TRUE(IsTappable(harness, At(Lobby(scene), "_lobbyItems[1]/_button")));
}

TEST(ScreensFlow, ANicknameTypedOnTheNicknameScreenShowsInTheTopPanelWithoutRebuildingIt)
{
    AppTest::AppHarness harness(SmallWindow());
    App::SceneContextInstaller& scene = harness.Scene();
    harness.Step(6.5);

    // From the profile sheet to the nickname screen
    Tap(harness, At(Lobby(scene), "TopPanel/_profileButton"));
    harness.Step(0.5);
    Tap(harness, At(*scene.Panels().UserInfoPanel(), "_sheet/_card/_editUsernameButton"));
    // The nickname screen takes taps once its fade and the wait after it are over.
    harness.Step(0.9);
    ASSERT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Nickname);
    Views::BaseScreen& nickname = *scene.Screens().Screen(ScreenState::Nickname);

    // A new nickname and the avatar to the left of 13
    Tap(harness, At(nickname, "_card/_nicknameFrame/_resetButton"));
    Tap(harness, At(nickname, "_card/_nicknameFrame/_nicknameInput"));
    harness.App().Stage().TextEntered("Zoé");
    Tap(harness, At(nickname, "_card/_leftButton"));
    Tap(harness, At(nickname, "_card/_confirmButton"));

    // Then the new lobby's top panel shows it, and follows later changes in place
    ASSERT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Lobby);
    Views::Screens::TopPanel* header = &Lobby(scene).Header();
    EXPECT_EQ(header->UsernameText().Text(), "Zoé");
    EXPECT_EQ(scene.Player().AvatarIndex(), 12);
    EXPECT_EQ(scene.Player().Avatar(), harness.App().Sprites().Get(Platform::Art::ArtNames::Avatar(12)));
    scene.Player().SetUsername("Marius");
    harness.Step(0.5);
    EXPECT_EQ(&Lobby(scene).Header(), header);
    EXPECT_EQ(header->UsernameText().Text(), "Marius");
}

TEST(ScreensFlow, ATableTapOpensTheGameplayScreenAndTheServerSeatsTheUser)
{
    AppTest::AppHarness harness(SmallWindow());
    App::SceneContextInstaller& scene = harness.Scene();
    harness.Step(6.5);

    Tap(harness, At(Lobby(scene), "_lobbyItems[1]/_button"));

    EXPECT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Gameplay);
    EXPECT_EQ(Services::OBStatic::GetMaxPoints(), 501);
    EXPECT_TRUE(StepUntil(harness, [&] { return HasBody(scene, WebsocketEvents::JoinRoom); }));
    harness.Step(0.5);
    EXPECT_NE(GameplayScreenOf(scene), nullptr);
    EXPECT_EQ(LobbyScreenOf(scene), nullptr);
}

TEST(ScreensFlow, TheBackKeyInTheLobbyClosesTheOpenProfileOnly)
{
    AppTest::AppHarness harness(SmallWindow());
    App::SceneContextInstaller& scene = harness.Scene();
    harness.Step(6.5);
    Tap(harness, At(Lobby(scene), "TopPanel/_profileButton"));
    harness.Step(0.5);
    ASSERT_TRUE(scene.Panels().isUserInfoPanelShown());

    PressBackKey(harness);
    harness.Step(0.5);

    EXPECT_FALSE(scene.Panels().isUserInfoPanelShown());
    EXPECT_EQ(scene.Panels().UserInfoPanel(), nullptr);
    EXPECT_EQ(CurrentPopupName(scene), "");
    EXPECT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Lobby);
}

TEST(ScreensFlow, ASavedGameResumesThroughTheLoadingScreenIntoTheContinuePopup)
{
    // Given a game started at the 1001 table, then a long absence
    AppTest::AppHarness harness(SmallWindow());
    StartGameAtTable(harness, 2);
    harness.App().AppLifecycle().NotifyPaused(true);
    harness.serverNow += std::chrono::seconds(40);
    harness.App().AppLifecycle().NotifyPaused(false);
    harness.Step(AppTest::AppHarness::FrameSeconds);
    ASSERT_EQ(harness.App().ScenesBuilt(), 2u);
    App::SceneContextInstaller& scene = harness.Scene();

    // The game opens behind the loading screen, which fills for six seconds and stays six more
    harness.Step(3.0);
    EXPECT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Gameplay);
    EXPECT_EQ(Services::OBStatic::GetMaxPoints(), 1001);
    ASSERT_NE(scene.LoadingScreen(), nullptr);
    harness.Step(11.0);
    EXPECT_NE(scene.LoadingScreen(), nullptr);
    EXPECT_EQ(CurrentPopupName(scene), "");

    // Then it goes and asks whether to continue
    harness.Step(1.5);
    EXPECT_EQ(scene.LoadingScreen(), nullptr);
    EXPECT_EQ(CurrentPopupName(scene), "ContinueGamePopup");
}

TEST(ScreensFlow, TheBackKeyWaitsForTheLoadingScreenToGoBeforeTheLobbyAnswersIt)
{
    // Given a first start whose lobby has opened beneath the loading screen
    AppTest::AppHarness harness(SmallWindow());
    App::SceneContextInstaller& scene = harness.Scene();
    harness.Step(3.0);
    ASSERT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Lobby);
    ASSERT_NE(scene.LoadingScreen(), nullptr);

    // When the back key is pressed while the bar still fills
    PressBackKey(harness);
    harness.Step(0.5);

    // Then nothing asks to leave; once the loading screen has gone the lobby answers the key
    EXPECT_EQ(CurrentPopupName(scene), "");
    harness.Step(3.0);
    ASSERT_EQ(scene.LoadingScreen(), nullptr);
    PressBackKey(harness);
    harness.Step(0.5);
    EXPECT_EQ(CurrentPopupName(scene), "ExitGamePopup");
}

TEST(ScreensFlow, TheBackKeyDuringAResumedGamesLoadingOffersNothingAndTheContinueQuestionFollows)
{
    // Given a saved game resuming beneath the loading screen
    AppTest::AppHarness harness(SmallWindow());
    StartGameAtTable(harness, 0);
    harness.App().AppLifecycle().NotifyPaused(true);
    harness.serverNow += std::chrono::seconds(40);
    harness.App().AppLifecycle().NotifyPaused(false);
    harness.Step(AppTest::AppHarness::FrameSeconds);
    App::SceneContextInstaller& scene = harness.Scene();
    harness.Step(3.0);
    ASSERT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Gameplay);
    ASSERT_NE(scene.LoadingScreen(), nullptr);

    // When the back key is pressed while the bar still fills
    PressBackKey(harness);
    harness.Step(0.5);

    // Then the leave question does not come over the loading screen; the continue question does
    // once it has gone
    EXPECT_EQ(CurrentPopupName(scene), "");
    harness.Step(12.0);
    EXPECT_EQ(scene.LoadingScreen(), nullptr);
    EXPECT_EQ(CurrentPopupName(scene), "ContinueGamePopup");
    EXPECT_EQ(scene.Popups().QueuedCount(), 0u);
}
