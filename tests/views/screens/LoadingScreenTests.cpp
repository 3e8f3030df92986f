#include "views/screens/ScreensTestSupport.h"

#include "network/data/ReconnectBody.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Picture.h"
#include "views/screens/LoadingScreen.h"

#include <gtest/gtest.h>

using Network::Data::WebsocketEvents;
using State = Views::ScreenManager::ScreenState;
using Views::Screens::LoadingScreen;
using Views::Screens::LoadingScreenController;

namespace
{
// The real loading screen where the scene puts it, before the screen manager looks for it.
class LoadingScreenView : public ::testing::Test, public ScreensTest::ScreensTestBed
{
protected:
    LoadingScreen& Start(std::shared_ptr<Network::Data::ReconnectBody> reconnect)
    {
        return StartIn(*screensLayer, std::move(reconnect));
    }
    LoadingScreen& StartIn(Platform::UI::Node& layer, std::shared_ptr<Network::Data::ReconnectBody> reconnect)
    {
        network.OnMessage(WebsocketEvents::Reconnect, std::move(reconnect));
        auto* screen =
            layer.Add<LoadingScreen>(scene.context, std::make_unique<LoadingScreenController>(AppServices()));
        screen->Initialize(nullptr);
        handle = screen;
        return *screen;
    }

    Platform::UI::NodeHandle<LoadingScreen> handle;
};

std::shared_ptr<Network::Data::ReconnectBody> Inactive()
{
    return std::make_shared<Network::Data::ReconnectBody>();
}
} // namespace

TEST_F(LoadingScreenView, OnTheWayToTheLobbyTheBarFillsStaysFullAndTheScreenFadesInFront)
{
    LoadingScreen& loading = Start(Inactive());
    scene.Step(1.9);
    EXPECT_FLOAT_EQ(loading.Progress(), 0.0f);
    EXPECT_FLOAT_EQ(loading.Alpha(), 1.0f);
    EXPECT_TRUE(sound.isSoundMuted);

    // Two seconds after Reconnect the lobby opens beneath it and the bar starts filling
    scene.Step(1.1);
    ASSERT_NE(screens->Screen(State::Lobby), nullptr);
    EXPECT_GT(loading.SiblingIndex(), screens->Screen(State::Lobby)->SiblingIndex());
    EXPECT_NEAR(loading.Progress(), 0.5f, 0.05f);
    EXPECT_FALSE(scene.IsTappable(*screens->Screen(State::Lobby)->Find("_closeButton")));

    // Full after the loading time, and still on screen as long again
    scene.Step(1.05);
    EXPECT_FLOAT_EQ(loading.Progress(), 1.0f);
    scene.Step(1.85);
    EXPECT_FLOAT_EQ(loading.Alpha(), 1.0f);

    // Then it fades in 0.4 s and is gone, handing the sound back
    scene.Step(0.6);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_FALSE(sound.isSoundMuted);
    EXPECT_EQ(sounds, std::vector<std::string>{"music on"});
    EXPECT_TRUE(scene.IsTappable(*screens->Screen(State::Lobby)->Find("_closeButton")));
}

TEST_F(LoadingScreenView, AResumedGameFillsTheBarForSixSecondsKeepsItFullForSixThenAsksToContinue)
{
    auto reconnect = Inactive();
    reconnect->active = true;
    reconnect->southNorthPoints = 140;
    reconnect->eastWestPoints = 96;
    reconnect->maxScore = 501;
    LoadingScreen& loading = Start(reconnect);

    scene.Step(2.0 + 0.5 + 3.0);
    EXPECT_EQ(screens->CurrentScreenState(), State::Gameplay);
    EXPECT_LT(loading.SiblingIndex(), screens->Screen(State::Gameplay)->SiblingIndex() + 2);
    EXPECT_GT(loading.SiblingIndex(), screens->Screen(State::Gameplay)->SiblingIndex());
    EXPECT_NEAR(loading.Progress(), 0.5f, 0.05f);
    scene.Step(3.0);
    EXPECT_FLOAT_EQ(loading.Progress(), 1.0f);
    scene.Step(5.5);
    EXPECT_NE(handle.Get(), nullptr);
    EXPECT_EQ(popups->Current(), nullptr);

    scene.Step(1.0);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(CurrentPopupName(), "ContinueGamePopup");
}

TEST_F(LoadingScreenView, TearingTheSceneDownWithTheLoadingScreenAsksNothing)
{
    auto reconnect = Inactive();
    reconnect->active = true;
    reconnect->maxScore = 201;
    auto* sceneLayer = screensLayer->Add<Platform::UI::Node>();
    StartIn(*sceneLayer, reconnect);
    scene.Step(3.0);

    sceneLayer->Destroy();
    scene.Step(0.5);

    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(sound.isMusicMuted);
    EXPECT_EQ(popups->Current(), nullptr);
}

TEST_F(LoadingScreenView, OnceGoneItNoLongerHoldsTheLogoWhichNothingElseDraws)
{
    // Given the logo as the art registers it (a picture of its own), shown by the loading screen
    std::weak_ptr<const Platform::Sprite> logo;
    {
        auto picture = Platform::Sprite::FromImage(
            scene.window.Renderer(), Platform::Image{8, 4, std::vector<std::uint32_t>(32, 0xFFCC9933u)},
            Platform::SpriteOptions{"logo", {}});
        logo = picture;
        scene.sprites.Add(std::string(Platform::Art::ArtNames::Logo), std::move(picture));
    }
    LoadingScreen& loading = Start(Inactive());
    EXPECT_EQ(dynamic_cast<Platform::UI::Picture*>(loading.FindDescendant("_logo"))->GetSprite(),
              logo.lock());

    // When it has shown the way to the lobby and gone
    scene.Step(8.0);
    ASSERT_EQ(handle.Get(), nullptr);
    scene.Step(0.1);

    // Then the registry has let the logo go and its texture is freed
    EXPECT_FALSE(scene.sprites.Has(std::string(Platform::Art::ArtNames::Logo)));
    EXPECT_TRUE(logo.expired());
}
