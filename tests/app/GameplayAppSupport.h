#pragma once

// Helpers for the whole-application tests of the gameplay screen and the lifecycle: finding and
// tapping widgets, waiting for what the game thread publishes, and the screens of the scene.

#include "app/AppTestSupport.h"

#include "network/INetworkService.h"
#include "network/LocalNetworkService.h"
#include "network/data/WebsocketEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Stage.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/ScreenManager.h"
#include "views/gameplay/GameplayScreen.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace GameplayApp
{

using Network::Data::WebsocketEvents;
using ScreenState = Views::ScreenManager::ScreenState;

// The whole game in a quarter-size window: the canvas is the same, the software renderer has a
// quarter of the pixels to fill. For tests that take no screenshot.
inline App::AppOptions SmallWindow()
{
    App::AppOptions options = AppTest::HeadlessOptions();
    options.Windowed = App::AppOptions::WindowSize{960, 540};
    return options;
}

// A widget by path below a view, the first name found anywhere beneath it ("_lobbyItems[0]/_button").
inline Platform::UI::Node& At(const Platform::UI::Node& from, const std::string& path)
{
    const std::size_t slash = path.find('/');
    Platform::UI::Node* first = from.FindDescendant(path.substr(0, slash));
    Platform::UI::Node* found =
        first && slash != std::string::npos ? first->Find(path.substr(slash + 1)) : first;
    if (!found)
    {
        throw std::runtime_error("No widget at " + path + " below " + from.Name());
    }
    return *found;
}

// A tap at the widget's centre, as a finger would make it, then one frame.
inline void Tap(AppTest::AppHarness& harness, const Platform::UI::Node& node)
{
    const Platform::Vec2 centre = node.WorldBounds().Center();
    harness.App().Stage().PointerDown(centre);
    harness.App().Stage().PointerUp(centre);
    harness.Step(AppTest::AppHarness::FrameSeconds);
}

// The back key (Escape) through SDL's queue, then one frame.
inline void PressBack(AppTest::AppHarness& harness)
{
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    if (SDL_PushEvent(&event) != 1)
    {
        throw std::runtime_error(std::string("Cannot push the back key: ") + SDL_GetError());
    }
    harness.Step(AppTest::AppHarness::FrameSeconds);
}

inline bool IsTappable(const AppTest::AppHarness& harness, const Platform::UI::Node& node)
{
    return harness.App().Stage().HitTest(node.WorldBounds().Center()) == &node;
}

// Frames until the condition holds; the game thread runs meanwhile, so a little real time is
// allowed too. False when it never held.
inline bool StepUntil(AppTest::AppHarness& harness, const std::function<bool()>& condition,
                      double virtualSeconds = 10.0)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const double end = harness.clock.Now() + virtualSeconds;
    while (!condition())
    {
        if (harness.clock.Now() >= end || std::chrono::steady_clock::now() > deadline)
        {
            return false;
        }
        harness.Step(AppTest::AppHarness::FrameSeconds);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

inline Network::LocalNetworkService& LocalNetwork(const App::SceneContextInstaller& scene)
{
    return dynamic_cast<Network::LocalNetworkService&>(scene.NetworkService());
}

inline bool HasBody(const App::SceneContextInstaller& scene, WebsocketEvents kind)
{
    return scene.NetworkService().GetStream(kind).Value() != nullptr;
}

inline Views::Gameplay::GameplayScreen* GameplayScreenOf(const App::SceneContextInstaller& scene)
{
    return dynamic_cast<Views::Gameplay::GameplayScreen*>(scene.Screens().Screen(ScreenState::Gameplay));
}

inline Views::BaseScreen* LobbyScreenOf(const App::SceneContextInstaller& scene)
{
    return scene.Screens().Screen(ScreenState::Lobby);
}

// The name of the application popup on screen, or "" when none is.
inline std::string CurrentPopupName(const App::SceneContextInstaller& scene)
{
    const Views::BasePopup* popup = scene.Popups().Current();
    return popup ? popup->Name() : std::string();
}

// From the first start to a game at the table of that index, dealt and waiting for the user:
// the loading screen's 6.4 s, a tap on the lobby's table, the JoinRoom and the first deal.
inline void StartGameAtTable(AppTest::AppHarness& harness, int table = 0)
{
    harness.Step(6.4);
    App::SceneContextInstaller& scene = harness.Scene();
    ASSERT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Lobby);
    Tap(harness, At(*LobbyScreenOf(scene), "_lobbyItems[" + std::to_string(table) + "]/_button"));
    ASSERT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Gameplay);
    ASSERT_TRUE(StepUntil(harness, [&] { return HasBody(scene, WebsocketEvents::ValidBids); }))
        << "the game was dealt and asks the user to bid";
    harness.Step(0.5);
}

// The game closed and started again over the same preferences, clock and language, as a restart
// of the device's application would.
inline void Restart(AppTest::AppHarness& harness, App::AppOptions options = SmallWindow())
{
    harness.Start(options);
}

} // namespace GameplayApp
