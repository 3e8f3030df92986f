#pragma once

#include "app/ScenePlatform.h"
#include "platform/loop/Lifetime.h"
#include "platform/ui/TemplateRegistry.h"
#include "views/framework/ControllerServices.h"
#include "views/framework/ViewContext.h"

#include <functional>
#include <memory>
#include <string>

namespace Localization
{
class LocalizationController;
}

namespace Network
{
class INetworkService;
class LocalNetworkService;
} // namespace Network

namespace Services
{
class MobileNotificationManager;
class PlayerService;
class SoundManager;
class SoundViewController;
} // namespace Services

namespace Views
{
class BaseScreen;
struct ControllerServices;
class EventSystemManager;
class PanelManager;
class PopupsManager;
class PopupsView;
class PopupsViewController;
class ScreenManager;
} // namespace Views

namespace Views::Sound
{
class SoundView;
}

namespace App
{

class TableContextInstaller;

// The composition of one scene, written by hand. It installs the services, then the managers,
// then the views' templates with their controllers, builds the scene's own views (the popup layer
// and the loading screen) and starts the scene: the sound view starts, and once the first frame is
// on screen the reminders are scheduled again. Destroying it tears the scene down: views first (each
// de-initialises its controller), then the managers and services; the server stops its engine on the way out.
//
// Lifetimes:
//  - one per scene, made here: the network service, PlayerService, EventSystemManager,
//    ScreenManager, PopupsManager, PanelManager, SoundManager, SoundViewController, the
//    localization controller, the reminders and the sound view;
//  - one per table: a TableContextInstaller made with each "Views/TableView" (its RoomService
//    and its GameplayPopupsManager);
//  - one per use: every view's controller, made by its template's builder below over the
//    scene's one ControllerServices.
class SceneContextInstaller
{
public:
    explicit SceneContextInstaller(const ScenePlatform& platform);
    ~SceneContextInstaller();
    SceneContextInstaller(const SceneContextInstaller&) = delete;
    SceneContextInstaller& operator=(const SceneContextInstaller&) = delete;

    // The application-wide services of this scene.
    Network::INetworkService& NetworkService() const;
    Services::PlayerService& Player() const { return *_playerService; }
    Services::SoundManager& Sound() const { return *_soundManager; }
    Services::SoundViewController& SoundController() const { return *_soundViewController; }
    Localization::LocalizationController& Localization() const { return *_localization; }
    Services::MobileNotificationManager& Reminders() const { return *_notificationManager; }
    Views::EventSystemManager& EventSystem() const { return *_eventSystemManager; }
    Views::ScreenManager& Screens() const { return *_screenManager; }
    Views::PopupsManager& Popups() const { return *_popupsManager; }
    Views::PanelManager& Panels() const { return *_panelManager; }
    Views::Sound::SoundView& SoundPlayer() const { return *_soundView; }

    // What every controller of the scene is made with.
    const Views::ControllerServices& AppServices() const { return *_controllerServices; }

    // What views are made with.
    Views::ViewContext& ViewContext() { return *_viewContext; }
    Platform::UI::TemplateRegistry& Templates() { return _templates; }
    const ScenePlatform& Platform() const { return _platform; }

    // The scene's own views.
    Views::PopupsView& PopupsLayerView() const { return *_popupsView; }
    Views::BaseScreen* LoadingScreen() const;
    Platform::UI::Node& ScreensLayer() const { return *_screensLayer; }
    Platform::UI::Node& PanelsLayer() const { return *_panelsLayer; }
    Platform::UI::Node& PopupsLayer() const { return *_popupsLayer; }

    // A fresh table sub-context, as "Views/TableView" makes one for each table.
    std::unique_ptr<TableContextInstaller> MakeTableContext();

    // Controllers made per use.
    std::unique_ptr<Views::PopupsViewController> MakePopupsViewController();

private:
    void InstallLayers();
    void InstallLocalization();
    void InstallServices();
    void InstallManagers();
    void InstallViewTemplates();
    void BuildSceneViews();
    void StartScene();
    void TearDown();

    // Registers a view template whose builder first makes sure every picture is there: only the
    // loading screen is built while the rest of the art is still being drawn.
    void RegisterView(const std::string& path, Platform::UI::TemplateRegistry::Builder builder);
    // Registers a popup at "Popups/" + its class name, with a new controller of its own.
    template <typename TPopup, typename TController> void RegisterPopup();

    ScenePlatform _platform;
    Platform::UI::TemplateRegistry _templates;
    Platform::UI::Node* _screensLayer = nullptr;
    Platform::UI::Node* _panelsLayer = nullptr;
    Platform::UI::Node* _popupsLayer = nullptr;

    std::shared_ptr<Localization::LocalizationController> _localization;
    std::unique_ptr<Views::ViewContext> _viewContext;
    std::unique_ptr<Services::PlayerService> _playerService;
    std::unique_ptr<Services::SoundManager> _soundManager;
    std::unique_ptr<Services::SoundViewController> _soundViewController;
    std::unique_ptr<Views::Sound::SoundView> _soundView;
    std::unique_ptr<Services::MobileNotificationManager> _notificationManager;
    std::unique_ptr<Network::LocalNetworkService> _networkService;
    std::unique_ptr<Views::EventSystemManager> _eventSystemManager;
    std::unique_ptr<Views::ScreenManager> _screenManager;
    std::unique_ptr<Views::PopupsManager> _popupsManager;
    std::unique_ptr<Views::PanelManager> _panelManager;
    std::unique_ptr<Views::ControllerServices> _controllerServices;
    Views::PopupsView* _popupsView = nullptr;
    // What the scene itself waits for (the reminders after the first frame).
    Platform::Lifetime _lifetime;
};

} // namespace App
