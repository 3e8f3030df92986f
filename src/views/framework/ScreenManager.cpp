#include "views/framework/ScreenManager.h"

#include "platform/ui/TemplateRegistry.h"

#include <stdexcept>

namespace Views
{

namespace
{
const char* NameOf(ScreenManager::ScreenState state)
{
    switch (state)
    {
    case ScreenManager::ScreenState::Loading:
        return ScreenManager::LoadingScreenName;
    case ScreenManager::ScreenState::Nickname:
        return ScreenManager::NicknameScreenName;
    case ScreenManager::ScreenState::Lobby:
        return ScreenManager::LobbyScreenName;
    case ScreenManager::ScreenState::Gameplay:
        return ScreenManager::GameplayScreenName;
    }
    throw std::out_of_range("Unknown screen state");
}
} // namespace

ScreenManager::ScreenManager(const Platform::UI::TemplateRegistry& templates,
                             Platform::UI::Node& screensLayer)
    : _templates(templates), _screensLayer(screensLayer)
{
    FindLoadingScreen();
}

ViewTask ScreenManager::LoadingToLobbyTransition()
{
    return Transition(ScreenState::Loading, ScreenState::Lobby);
}

ViewTask ScreenManager::LoadingToNicknameTransition()
{
    return Transition(ScreenState::Loading, ScreenState::Nickname);
}

ViewTask ScreenManager::LoadingToGameplayTransition()
{
    // The gameplay screen comes in under the loading screen, which stays until it has shown.
    return ShowScreen(ScreenState::Gameplay, Placement::BeneathLoading)
        .Next(
            [this]
            {
                _currentScreenState = ScreenState::Gameplay;
                HideScreen(ScreenState::Loading);
                return ViewTask::Finished();
            })
        .LogFailure("The transition from the loading screen to the gameplay screen");
}

ViewTask ScreenManager::LobbyToGameplayTransition()
{
    return Transition(ScreenState::Lobby, ScreenState::Gameplay);
}

ViewTask ScreenManager::LobbyToNicknameTransition()
{
    return Transition(ScreenState::Lobby, ScreenState::Nickname);
}

ViewTask ScreenManager::NicknameToLobbyTransition()
{
    return Transition(ScreenState::Nickname, ScreenState::Lobby);
}

ViewTask ScreenManager::GameplayToLobbyTransition()
{
    return Transition(ScreenState::Gameplay, ScreenState::Lobby);
}

BaseScreen* ScreenManager::Screen(ScreenState state) const
{
    // Finding the scene's loading screen only fills the manager's cache.
    auto* self = const_cast<ScreenManager*>(this);
    return state == ScreenState::Loading ? self->FindLoadingScreen() : self->Field(state).Get();
}

ViewTask ScreenManager::Transition(ScreenState from, ScreenState to)
{
    _currentScreenState = to;
    HideScreen(from);
    return ShowScreen(to).LogFailure(std::string("Showing the screen ") + NameOf(to));
}

ViewTask ScreenManager::ShowScreen(ScreenState state, Placement placement)
{
    return ViewTask::Run(
        [&]
        {
            const std::string name = NameOf(state);
            auto* screen = _templates.InstantiateInto<BaseScreen>(TemplatePath(name), _screensLayer);
            if (BaseScreen* loading = FindLoadingScreen(); loading && placement == Placement::BeneathLoading)
            {
                screen->SetSiblingIndex(loading->SiblingIndex());
            }
            // A screen of this kind still there (the same transition asked for twice) goes as an
            // old screen does, rather than stay beneath the new one for good with its controller.
            HideScreen(state);
            Field(state) = screen;
            screen->Initialize(nullptr);
            return screen->ShowAsync();
        });
}

void ScreenManager::HideScreen(ScreenState state)
{
    BaseScreen* screen = state == ScreenState::Loading ? FindLoadingScreen() : Field(state).Get();
    if (!screen)
    {
        return;
    }
    // The handle, not the field: by the time the hide is over the field may hold a newer screen.
    // A screen whose hide failed goes too, rather than stay on the display for good.
    Platform::UI::NodeHandle<BaseScreen> hiding(screen);
    const auto destroy = [hiding]
    {
        if (BaseScreen* gone = hiding.Get())
        {
            gone->Destroy();
        }
    };
    const ViewTask hidden = screen->HideAsync();
    hidden.LogFailure(std::string("Hiding the screen ") + NameOf(state));
    hidden.Then(destroy, [destroy](std::exception_ptr) { destroy(); });
}

Platform::UI::NodeHandle<BaseScreen>& ScreenManager::Field(ScreenState state)
{
    switch (state)
    {
    case ScreenState::Loading:
        return _loadingScreen;
    case ScreenState::Nickname:
        return _nicknameScreen;
    case ScreenState::Lobby:
        return _lobbyScreen;
    case ScreenState::Gameplay:
        return _gameplayScreen;
    }
    throw std::out_of_range("Unknown screen state");
}

BaseScreen* ScreenManager::FindLoadingScreen()
{
    if (!_loadingScreen)
    {
        for (const auto& child : _screensLayer.Children())
        {
            auto* screen = dynamic_cast<BaseScreen*>(child.get());
            if (screen && !screen->IsDestroyed() && screen->Name() == LoadingScreenName)
            {
                _loadingScreen = screen;
                break;
            }
        }
    }
    return _loadingScreen.Get();
}

} // namespace Views
