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
        popups->ShowPopup<TPopup>(true, true);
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

    int quits = 0;

private:
    void RegisterPopups()
    {
        using namespace Views::Popups;
        Views::ViewContext& context = scene.context;
        scene.templates.Register("Popups/ContinueGamePopup",
                                 [this, &context]
                                 {
                                     return std::make_unique<ContinueGamePopup>(
                                         context, std::make_unique<ContinueGamePopupController>(
                                                      *popups, *screens, sound, network));
                                 });
        scene.templates.Register("Popups/LeaveGamePopup",
                                 [this, &context]
                                 {
                                     return std::make_unique<LeaveGamePopup>(
                                         context, std::make_unique<LeaveGamePopupController>(
                                                      *popups, *screens, sound, network, player));
                                 });
        scene.templates.Register(
            "Popups/GamePausedPopup",
            [this, &context]
            {
                return std::make_unique<GamePausedPopup>(
                    context, std::make_unique<GamePausedPopupController>(*popups, *screens, network, player));
            });
        scene.templates.Register(
            "Popups/ExitGamePopup",
            [this, &context]
            {
                return std::make_unique<ExitGamePopup>(
                    context, std::make_unique<ExitGamePopupController>(*popups, sound, [this] { ++quits; }));
            });
        scene.templates.Register("Popups/FirstTimePopup",
                                 [this, &context]
                                 {
                                     return std::make_unique<FirstTimePopup>(
                                         context, std::make_unique<FirstTimePopupController>(*popups));
                                 });
        scene.templates.Register("Popups/RulesPopup",
                                 [this, &context]
                                 {
                                     return std::make_unique<RulesPopup>(
                                         context, std::make_unique<RulesPopupController>(
                                                      *popups, *screens, sound, *scene.localization));
                                 });
        scene.templates.Register("Popups/SettingsPopup",
                                 [this, &context]
                                 {
                                     return std::make_unique<SettingsPopup>(
                                         context, std::make_unique<SettingsPopupController>(
                                                      *popups, sound, player, *scene.localization));
                                 });
    }
};

} // namespace PopupTest
