#include "GameplayAppSupport.h"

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
