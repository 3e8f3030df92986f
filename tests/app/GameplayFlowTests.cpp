#include "GameplayAppSupport.h"

#include "network/data/FindRoomBody.h"
#include "network/data/GetCardsBody.h"
#include "services/OBStatic.h"

#include <gtest/gtest.h>

using namespace GameplayApp;

TEST(GameplayFlow, ATableTapInTheLobbyOpensTheGameplayScreenWithATableAndDealsTheGame)
{
    // Given the lobby after the first start
    AppTest::AppHarness harness{SmallWindow()};
    harness.Step(6.4);
    App::SceneContextInstaller& scene = harness.Scene();
    ASSERT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Lobby);

    // When the 501 table is tapped
    Tap(harness, At(*LobbyScreenOf(scene), "_lobbyItems[1]/_button"));

    // Then the gameplay screen comes, the server answers JoinRoom and the screen makes a table
    EXPECT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Gameplay);
    EXPECT_TRUE(HasBody(scene, WebsocketEvents::JoinRoom));
    EXPECT_TRUE(LocalNetwork(scene).Websocket().HasEngine());
    ASSERT_TRUE(
        StepUntil(harness, [&] { return GameplayScreenOf(scene) && GameplayScreenOf(scene)->TableView(); }));
    Views::Gameplay::GameplayScreen& screen = *GameplayScreenOf(scene);
    EXPECT_EQ(screen.TableView()->SiblingIndex(), Views::Gameplay::GameplayScreen::TableSiblingIndex);
    EXPECT_EQ(Services::OBStatic::GetMaxPoints(), 501);

    // And the game is dealt: five cards to the user, and the settings button locked meanwhile
    ASSERT_TRUE(StepUntil(harness, [&] { return HasBody(scene, WebsocketEvents::GetCards); }));
    harness.Step(0.1);
    auto cards = std::dynamic_pointer_cast<const Network::Data::GetCardsBody>(
        scene.NetworkService().GetStream(WebsocketEvents::GetCards).Value());
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->cards.size(), 5u);
    EXPECT_FALSE(screen.SettingsButton().IsInteractable());
    harness.Step(5.3);
    EXPECT_TRUE(screen.SettingsButton().IsInteractable());

    // And once the lobby has faded out it is gone
    EXPECT_EQ(LobbyScreenOf(scene), nullptr);
}

TEST(GameplayFlow, LeavingFromTheMenuReturnsToTheLobbyAndStopsTheEngine)
{
    // Given a game dealt, its menu open once the deal's lock is over
    AppTest::AppHarness harness{SmallWindow()};
    StartGameAtTable(harness, 0);
    App::SceneContextInstaller& scene = harness.Scene();
    Views::Gameplay::GameplayScreen& screen = *GameplayScreenOf(scene);
    harness.Step(5.3);
    Tap(harness, screen.SettingsButton());
    harness.Step(0.5);

    // When the menu's leave button is tapped, then the popup's yes
    Tap(harness, At(screen, "_settingsPanel/_leaveButton"));
    ASSERT_TRUE(StepUntil(
        harness, [&] { return CurrentPopupName(scene) == "LeaveGamePopup"; }, 2.0));
    harness.Step(0.5);
    Tap(harness, At(*scene.Popups().Current(), "_yesButton"));

    // Then the server has stopped the game and every stream is empty for the next one
    EXPECT_FALSE(LocalNetwork(scene).Websocket().HasEngine());
    for (int kind = 0; kind < Network::Data::WebsocketEventsCount; ++kind)
    {
        EXPECT_FALSE(HasBody(scene, static_cast<WebsocketEvents>(kind)))
            << Network::Data::ToString(static_cast<WebsocketEvents>(kind));
    }

    // And the lobby comes back, the gameplay screen and its popup gone
    EXPECT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Lobby);
    harness.Step(1.0);
    EXPECT_EQ(GameplayScreenOf(scene), nullptr);
    EXPECT_NE(LobbyScreenOf(scene), nullptr);
    EXPECT_TRUE(scene.Popups().IsQueueEmpty());
    EXPECT_TRUE(IsTappable(harness, At(*LobbyScreenOf(scene), "_lobbyItems[0]/_button")));
}

TEST(GameplayFlow, ANewGameAtTheSameTableReplacesTheTableOnceTheOldOneHasHidden)
{
    // Given a game dealt on its table
    AppTest::AppHarness harness{SmallWindow()};
    StartGameAtTable(harness, 2);
    App::SceneContextInstaller& scene = harness.Scene();
    Views::Gameplay::GameplayScreen& screen = *GameplayScreenOf(scene);
    Platform::UI::NodeHandle<Views::BaseView> first = screen.TableView();
    ASSERT_TRUE(first);

    // When a new game is asked for, as the game result's replay does
    scene.NetworkService().Send(std::make_shared<Network::Data::FindRoomBody>(1001, false));
    harness.Step(0.9);

    // Then the old table is still there for its hide, and only then replaced by a new one
    EXPECT_TRUE(first);
    EXPECT_EQ(screen.TableView(), nullptr);
    harness.Step(0.2);
    EXPECT_FALSE(first);
    ASSERT_NE(screen.TableView(), nullptr);
    EXPECT_EQ(screen.TableView()->SiblingIndex(), Views::Gameplay::GameplayScreen::TableSiblingIndex);
    EXPECT_TRUE(screen.TableView()->IsInitialized());
    EXPECT_TRUE(LocalNetwork(scene).Websocket().HasEngine());
}
