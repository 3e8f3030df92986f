#pragma once

#include "platform/ui/NodeHandle.h"
#include "views/framework/BaseScreen.h"
#include "views/framework/ViewTask.h"

#include <string>

namespace Platform::UI
{
class Node;
class TemplateRegistry;
} // namespace Platform::UI

namespace Views
{

// Swaps the screens. A transition records the new state first, then starts hiding the old screen
// and, without waiting for that, makes the new one from "Screens/" + its class name, initialises
// it and shows it; the old one is destroyed once hidden. The loading screen is the exception: it
// is part of the scene from the start, and going from it to the gameplay screen keeps it on top
// until the gameplay screen has shown. One per scene; main thread only.
//
// Each transition's task finishes when the new screen has shown; a missing template fails it
// (and is written to the error log), after the state has changed.
class ScreenManager
{
public:
    enum class ScreenState
    {
        Loading = 0,
        Nickname = 1,
        Lobby = 2,
        Gameplay = 3,
    };

    // The screens' class names, which complete their template paths.
    static constexpr const char* LoadingScreenName = "LoadingScreen";
    static constexpr const char* NicknameScreenName = "NicknameScreen";
    static constexpr const char* LobbyScreenName = "LobbyScreen";
    static constexpr const char* GameplayScreenName = "GameplayScreen";
    static std::string TemplatePath(const std::string& screenName) { return "Screens/" + screenName; }

    // Screens are made under screensLayer, where the scene's loading screen already is (or is
    // put right after; it is looked for by its name when a transition leaves it).
    ScreenManager(const Platform::UI::TemplateRegistry& templates, Platform::UI::Node& screensLayer);

    ScreenState CurrentScreenState() const { return _currentScreenState; }

    // The transitions.
    ViewTask LoadingToLobbyTransition();
    ViewTask LoadingToNicknameTransition();
    ViewTask LoadingToGameplayTransition();
    ViewTask LobbyToGameplayTransition();
    ViewTask LobbyToNicknameTransition();
    ViewTask NicknameToLobbyTransition();
    ViewTask GameplayToLobbyTransition();

    // The screen of a state while it exists (null before it was shown and once destroyed).
    BaseScreen* Screen(ScreenState state) const;

private:
    ViewTask Transition(ScreenState from, ScreenState to);
    // A new screen goes on top, or beneath the loading screen (a resumed game opens behind it).
    enum class Placement
    {
        OnTop,
        BeneathLoading,
    };
    ViewTask ShowScreen(ScreenState state, Placement placement = Placement::OnTop);
    void HideScreen(ScreenState state);
    Platform::UI::NodeHandle<BaseScreen>& Field(ScreenState state);
    BaseScreen* FindLoadingScreen();

    const Platform::UI::TemplateRegistry& _templates;
    Platform::UI::Node& _screensLayer;
    ScreenState _currentScreenState = ScreenState::Loading;
    Platform::UI::NodeHandle<BaseScreen> _loadingScreen;
    Platform::UI::NodeHandle<BaseScreen> _nicknameScreen;
    Platform::UI::NodeHandle<BaseScreen> _lobbyScreen;
    Platform::UI::NodeHandle<BaseScreen> _gameplayScreen;
};

} // namespace Views
