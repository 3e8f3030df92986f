#pragma once

// What the tests of the screens, panels, popups and the gameplay screen share: the scene's
// managers over the headless view scene (the screens, panels and popups layers, the popup
// layer's view), a player service on in-memory preferences, a sound manager whose requests are
// written down by name, and the test's own network service. Each folder's bed adds the views it
// registers at their template paths.

#include "views/framework/FakeNetworkService.h"
#include "views/framework/RecordingViews.h"
#include "views/framework/ViewTestScene.h"

#include "platform/system/FixedSystemLocale.h"
#include "platform/system/MemoryPreferences.h"
#include "services/PlayerService.h"
#include "services/SoundManager.h"
#include "services/SoundTestClips.h"
#include "views/framework/BasePopup.h"
#include "views/framework/ControllerServices.h"
#include "views/framework/EventSystemManager.h"
#include "views/framework/PanelManager.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/PopupsView.h"
#include "views/framework/PopupsViewController.h"
#include "views/framework/ScreenManager.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace ViewTest
{

class SceneTestBed
{
public:
    SceneTestBed()
    {
        // Screens, then panels over them, then the popups over everything, as in the scene.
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

        subscriptions.push_back(sound.PlaySfxSound.Subscribe(
            [this](const Platform::AudioClipPtr& clip) { sounds.push_back(clip ? clip->Name : "none"); }));
        subscriptions.push_back(sound.PlayBgMusic.Subscribe([this](const Platform::AudioClipPtr&)
                                                            { sounds.push_back("music on"); }));
        subscriptions.push_back(
            sound.StopMusicTemporary.Subscribe([this] { sounds.push_back("music off"); }));
    }

    // The views go while the managers and services they use still exist.
    ~SceneTestBed()
    {
        for (Platform::UI::Node* layer : {popupsLayer, panelsLayer, screensLayer})
        {
            layer->Destroy();
        }
        scene.stage.FreeDestroyedNodes();
    }
    SceneTestBed(const SceneTestBed&) = delete;
    SceneTestBed& operator=(const SceneTestBed&) = delete;

    // The popup of that name in the popup layer (current or waiting), or null.
    Views::BasePopup* PopupNamed(const std::string& name) const
    {
        return dynamic_cast<Views::BasePopup*>(popupsView->Container().FindDescendant(name));
    }
    // The services every controller is made with, as the scene gives them; quitting the
    // application is counted in quits.
    Views::ControllerServices AppServices() { return AppServicesWith(*scene.localization); }
    Views::ControllerServices AppServicesWith(Localization::LocalizationController& texts)
    {
        return Views::ControllerServices{
            .Network = network,
            .Dispatcher = scene.dispatcher,
            .Player = player,
            .Sound = sound,
            .Localization = texts,
            .Screens = *screens,
            .Popups = *popups,
            .Panels = *panels,
            .Timers = scene.loop.GetTimers(),
            .QuitApplication = [this] { ++quits; },
        };
    }

    // How many times that sound was asked for ("button2", "music on", ...).
    std::size_t CountOf(const std::string& soundName) const
    {
        return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), soundName));
    }

    // Declared before the scene: the views write into them until the scene is gone.
    Log log;
    std::vector<std::string> sounds;
    int quits = 0;
    FakeNetworkService network;
    Platform::MemoryPreferences preferences;
    Platform::FixedSystemLocale locale{"en-GB"};
    Services::PlayerService player{preferences, locale};
    Services::SoundManager sound{SoundTestClips::NamedSet(0.01), preferences, 1};

    ViewTestScene scene;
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

} // namespace ViewTest
