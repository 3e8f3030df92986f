#pragma once

// What the tests of the loading, nickname and lobby screens and their panels share: the scene's
// services and managers over the headless view scene, a player service on in-memory preferences,
// a sound manager whose requests are written down, the test's own network service, and recording
// stand-ins for the screens, popups and panel that these views open.

#include "views/framework/RecordingViews.h"
#include "views/framework/ViewTestScene.h"
#include "views/gameplay/GameplayTestSupport.h"

#include "platform/system/FixedSystemLocale.h"
#include "platform/system/MemoryPreferences.h"
#include "services/OBStatic.h"
#include "services/PlayerService.h"
#include "services/SoundManager.h"
#include "services/SoundTestClips.h"
#include "views/framework/EventSystemManager.h"
#include "views/framework/PanelManager.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/PopupsView.h"
#include "views/framework/PopupsViewController.h"
#include "views/framework/ScreenManager.h"
#include "views/screens/LobbyScreen.h"
#include "views/screens/NicknameScreen.h"
#include "views/screens/TopPanel.h"
#include "views/screens/UserInfoPanel.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ScreensTest
{

using GameplayTest::FakeNetworkService;

class ScreensTestBed
{
public:
    ScreensTestBed()
    {
        Services::OBStatic::ResetToInitialState();
        for (const char* path : {"Screens/NicknameScreen", "Screens/LobbyScreen", "Screens/GameplayScreen"})
        {
            ViewTest::RegisterRecording<ViewTest::RecordingScreen>(scene.templates, scene.context, path, log);
        }
        for (const char* path : {"Popups/ContinueGamePopup", "Popups/FirstTimePopup", "Popups/ExitGamePopup",
                                 "Popups/SettingsPopup"})
        {
            ViewTest::RegisterRecording<ViewTest::RecordingPopup>(scene.templates, scene.context, path, log);
        }
        ViewTest::RegisterRecording<ViewTest::RecordingPanel>(scene.templates, scene.context,
                                                              "Panels/UserInfoPanel", log);

        Platform::UI::Node& root = scene.stage.Root();
        screensLayer = root.Add<Platform::UI::Node>();
        screensLayer->Stretch();
        panelsLayer = root.Add<Platform::UI::Node>();
        panelsLayer->Stretch();
        popupsLayer = root.Add<Platform::UI::Node>();
        popupsLayer->Stretch();
        screens = std::make_unique<Views::ScreenManager>(scene.templates, *screensLayer);
        popups = std::make_unique<Views::PopupsManager>(scene.templates, *popupsLayer, eventSystem);
        panels = std::make_unique<Views::PanelManager>(scene.templates, *panelsLayer);
        popupsView = popupsLayer->Add<Views::PopupsView>(
            scene.context, std::make_unique<Views::PopupsViewController>(*popups));

        subscriptions.push_back(sound.PlaySfxSound.Subscribe([this](const Platform::AudioClipPtr& clip)
                                                             { sounds.push_back(clip->Name); }));
        subscriptions.push_back(sound.PlayBgMusic.Subscribe([this](const Platform::AudioClipPtr&)
                                                            { sounds.push_back("music on"); }));
        subscriptions.push_back(
            sound.StopMusicTemporary.Subscribe([this] { sounds.push_back("music off"); }));
    }

    // The views go while the managers and services they use still exist.
    ~ScreensTestBed()
    {
        for (Platform::UI::Node* layer : {popupsLayer, panelsLayer, screensLayer})
        {
            layer->Destroy();
        }
        scene.stage.FreeDestroyedNodes();
        Services::OBStatic::ResetToInitialState();
    }
    ScreensTestBed(const ScreensTestBed&) = delete;
    ScreensTestBed& operator=(const ScreensTestBed&) = delete;

    // A loading screen stand-in where the scene has its own, so that transitions leave from it.
    ViewTest::RecordingScreen& AddLoadingScreen()
    {
        auto* loading = screensLayer->Add<ViewTest::RecordingScreen>(scene.context, "LoadingScreen", log);
        loading->SetAlpha(1.0f);
        loading->SetBlocksTouches(true);
        loading->Initialize(nullptr);
        return *loading;
    }

    // The real nickname screen, lobby and user info panel at their paths, with their controllers
    // on the bed's services (the screens and popups they open stay recording stand-ins).
    void RegisterRealViews()
    {
        using namespace Views::Screens;
        Views::ViewContext& context = scene.context;
        scene.templates.Register(
            "Screens/NicknameScreen",
            [this, &context]
            {
                return std::make_unique<NicknameScreen>(
                    context, std::make_unique<NicknameScreenController>(
                                 NicknameScreenController::Dependencies{sound, *screens, *popups, player}));
            });
        scene.templates.Register(
            "Screens/LobbyScreen",
            [this, &context]
            {
                auto topPanel = std::make_unique<TopPanel>(
                    context, std::make_unique<TopPanelController>(
                                 TopPanelController::Dependencies{player, sound, *panels, *popups}));
                return std::make_unique<LobbyScreen>(
                    context,
                    std::make_unique<LobbyScreenController>(
                        LobbyScreenController::Dependencies{*panels, *popups, sound}),
                    std::move(topPanel),
                    [this]
                    {
                        return std::make_unique<LobbyItemController>(
                            LobbyItemController::Dependencies{player, network, sound, *screens});
                    });
            });
        scene.templates.Register(
            "Panels/UserInfoPanel",
            [this, &context]
            {
                return std::make_unique<UserInfoPanel>(
                    context, std::make_unique<UserInfoPanelController>(
                                 UserInfoPanelController::Dependencies{sound, *screens, *panels, player}));
            });
    }

    template <typename TScreen> TScreen* Current(Views::ScreenManager::ScreenState state) const
    {
        return dynamic_cast<TScreen*>(screens->Screen(state));
    }

    // A widget of a view by its path in the widget dump ("_card/_confirmButton" in a screen, whose
    // widgets sit in its unnamed content node); throws when there is none.
    static Platform::UI::Node& WidgetOf(const Platform::UI::Node& view, const std::string& path)
    {
        const std::size_t slash = path.find('/');
        Platform::UI::Node* node = view.FindDescendant(path.substr(0, slash));
        if (node && slash != std::string::npos)
        {
            node = node->Find(path.substr(slash + 1));
        }
        if (!node)
        {
            throw std::runtime_error(view.Name() + " has no widget " + path);
        }
        return *node;
    }

    // The popup of that name in the popup layer, or null.
    Views::BasePopup* PopupNamed(const std::string& name) const
    {
        return dynamic_cast<Views::BasePopup*>(popupsView->Container().FindDescendant(name));
    }
    std::string CurrentPopupName() const
    {
        return popups->Current() ? popups->Current()->Name() : std::string();
    }
    std::size_t CountOf(const std::string& sound) const
    {
        return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), sound));
    }

    // Declared before the scene: the views write into them until the scene is gone.
    ViewTest::Log log;
    std::vector<std::string> sounds;
    FakeNetworkService network;
    Platform::MemoryPreferences preferences;
    Platform::FixedSystemLocale locale{"en-GB"};
    Services::PlayerService player{preferences, locale};
    Services::SoundManager sound{SoundTestClips::NamedSet(0.01), preferences, 1};

    ViewTest::ViewTestScene scene;
    Views::EventSystemManager eventSystem{scene.stage};
    Platform::UI::Node* screensLayer = nullptr;
    Platform::UI::Node* panelsLayer = nullptr;
    Platform::UI::Node* popupsLayer = nullptr;
    std::unique_ptr<Views::ScreenManager> screens;
    std::unique_ptr<Views::PopupsManager> popups;
    std::unique_ptr<Views::PanelManager> panels;
    Views::PopupsView* popupsView = nullptr;
    std::vector<Common::Subscription> subscriptions;
};

} // namespace ScreensTest
