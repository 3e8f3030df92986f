#pragma once

// What the popups' tests share: the headless view scene with the scene's managers, the popup
// layer, real player and sound services over in-memory preferences (every sound requested is
// written down by name), a network service that keeps what is sent, and the seven popups
// registered at their template paths with their real controllers.

#include "views/framework/RecordingViews.h"
#include "views/framework/ViewTestScene.h"

#include "common/ReactiveProperty.h"
#include "network/INetworkService.h"
#include "network/data/WebsocketEvents.h"
#include "platform/system/FixedSystemLocale.h"
#include "platform/system/MemoryPreferences.h"
#include "services/PlayerService.h"
#include "services/SoundManager.h"
#include "services/SoundTestClips.h"
#include "views/framework/EventSystemManager.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/PopupsView.h"
#include "views/framework/PopupsViewController.h"
#include "views/framework/ScreenManager.h"
#include "views/popups/ContinueGamePopup.h"
#include "views/popups/ExitGamePopup.h"
#include "views/popups/FirstTimePopup.h"
#include "views/popups/GamePausedPopup.h"
#include "views/popups/LeaveGamePopup.h"
#include "views/popups/RulesPopup.h"
#include "views/popups/SettingsPopup.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace PopupTest
{

using Network::Data::WebsocketEvents;

// The server's side: nothing comes back, what is sent is kept.
class FakeNetworkService final : public Network::INetworkService
{
public:
    const Stream& GetStream(WebsocketEvents eventType) const override
    {
        return _streams.at(static_cast<std::size_t>(eventType));
    }
    void Send(const SendBody& body) override { Sent.push_back(body); }
    void OnMessage(WebsocketEvents eventType, const Body& body) override
    {
        _streams.at(static_cast<std::size_t>(eventType)).SetValue(body);
    }

    // How many bodies of that kind were sent.
    int SentCount(WebsocketEvents kind) const
    {
        int count = 0;
        for (const auto& body : Sent)
        {
            count += body && body->evnt == static_cast<int>(kind) ? 1 : 0;
        }
        return count;
    }

    std::vector<SendBody> Sent;

private:
    std::array<Common::ReactiveProperty<Body>, Network::Data::WebsocketEventsCount> _streams;
};

class PopupTestBed
{
public:
    PopupTestBed()
    {
        for (const char* path : {"Screens/LobbyScreen", "Screens/GameplayScreen"})
        {
            ViewTest::RegisterRecording<ViewTest::RecordingScreen>(scene.templates, scene.context, path, log);
        }
        RegisterPopups();
        Platform::UI::Node& root = scene.stage.Root();
        screensLayer = root.Add<Platform::UI::Node>();
        screensLayer->Stretch();
        popupsLayer = root.Add<Platform::UI::Node>();
        popupsLayer->Stretch();
        screens = std::make_unique<Views::ScreenManager>(scene.templates, *screensLayer);
        popups = std::make_unique<Views::PopupsManager>(scene.templates, *popupsLayer, eventSystem);
        popupsView = popupsLayer->Add<Views::PopupsView>(
            scene.context, std::make_unique<Views::PopupsViewController>(*popups));
        soundHeard = sound.PlaySfxSound.Subscribe([this](const Platform::AudioClipPtr& clip)
                                                  { sounds.push_back(clip ? clip->Name : "none"); });
    }

    // The views go first, while the services their controllers hold still exist.
    ~PopupTestBed()
    {
        popupsLayer->Destroy();
        screensLayer->Destroy();
        scene.stage.FreeDestroyedNodes();
    }
    PopupTestBed(const PopupTestBed&) = delete;
    PopupTestBed& operator=(const PopupTestBed&) = delete;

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

    int Count(const std::string& soundName) const
    {
        int count = 0;
        for (const auto& name : sounds)
        {
            count += name == soundName ? 1 : 0;
        }
        return count;
    }

    ViewTest::Log log;
    std::vector<std::string> sounds;
    int quits = 0;
    ViewTest::ViewTestScene scene;
    Platform::MemoryPreferences preferences;
    Platform::FixedSystemLocale locale{"en"};
    Services::PlayerService player{preferences, locale};
    Services::SoundManager sound{SoundTestClips::NamedSet(0.01), preferences, 7};
    FakeNetworkService network;
    Views::EventSystemManager eventSystem{scene.stage};
    Platform::UI::Node* screensLayer = nullptr;
    Platform::UI::Node* popupsLayer = nullptr;
    std::unique_ptr<Views::ScreenManager> screens;
    std::unique_ptr<Views::PopupsManager> popups;
    Views::PopupsView* popupsView = nullptr;
    Common::Subscription soundHeard;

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
                                         context, std::make_unique<FirstTimePopupController>(*popups, sound));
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
