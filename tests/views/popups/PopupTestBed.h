#pragma once

// What the popups' tests share: the scene's bed (managers, the popup layer, real player and
// sound services over in-memory preferences with every sound requested written down by name, a
// network service that keeps what is sent) with the seven popups registered at their template
// paths with their real controllers.

#include "views/framework/SceneTestBed.h"

#include "views/popups/ContinueGamePopup.h"
#include "views/popups/ExitGamePopup.h"
#include "views/popups/FirstTimePopup.h"
#include "views/popups/GamePausedPopup.h"
#include "views/popups/LeaveGamePopup.h"
#include "views/popups/RulesPopup.h"
#include "views/popups/SettingsPopup.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace PopupTest
{

using Network::Data::WebsocketEvents;
using ViewTest::FakeNetworkService;

class PopupTestBed : public ViewTest::SceneTestBed
{
public:
    PopupTestBed()
    {
        for (const char* path : {"Screens/LobbyScreen", "Screens/GameplayScreen"})
        {
            ViewTest::RegisterRecording<ViewTest::RecordingScreen>(scene.templates, scene.context, path, log);
        }
        RegisterPopups();
    }

    // The popup of that class on screen (current or waiting), or null.
    template <typename TPopup> TPopup* Find() const
    {
        return dynamic_cast<TPopup*>(popupsView->Container().FindDescendant(TPopup::ViewName));
    }
    // A widget of the popup by its field name.
    template <typename TWidget = Platform::UI::Button>
    static TWidget& Widget(const Platform::UI::Node& popup, const std::string& name)
    {
        auto* widget = dynamic_cast<TWidget*>(popup.FindDescendant(name));
        if (!widget)
        {
            throw std::runtime_error("No widget " + name + " in " + popup.Name());
        }
        return *widget;
    }

    // Shows a popup as the application does, and lets its fade in finish.
    template <typename TPopup> TPopup& Open()
    {
        popups->ShowPopup<TPopup>({.Dim = true, .CloseOnTapOut = true});
        scene.Step(0.5);
        TPopup* popup = Find<TPopup>();
        if (!popup)
        {
            throw std::runtime_error(std::string("The popup did not open: ") + TPopup::ViewName);
        }
        return *popup;
    }

    // The screen the user is on.
    void GoToLobby()
    {
        screens->LoadingToLobbyTransition();
        scene.Step(0.5);
    }
    void GoToGameplay()
    {
        screens->LoadingToGameplayTransition();
        scene.Step(1.0);
    }

    int Count(const std::string& soundName) const { return static_cast<int>(CountOf(soundName)); }

private:
    void RegisterPopups()
    {
        using namespace Views::Popups;
        Register<ContinueGamePopup, ContinueGamePopupController>();
        Register<LeaveGamePopup, LeaveGamePopupController>();
        Register<GamePausedPopup, GamePausedPopupController>();
        Register<ExitGamePopup, ExitGamePopupController>();
        Register<FirstTimePopup, FirstTimePopupController>();
        Register<RulesPopup, RulesPopupController>();
        Register<SettingsPopup, SettingsPopupController>();
    }
    template <typename TPopup, typename TController> void Register()
    {
        scene.templates.Register(Views::PopupsManager::TemplatePath(TPopup::ViewName),
                                 [this] {
                                     return std::make_unique<TPopup>(
                                         scene.context, std::make_unique<TController>(AppServices()));
                                 });
    }
};

} // namespace PopupTest
