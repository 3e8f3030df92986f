/*
 * Builds one scene in its constructor and takes it apart in its destructor. The constructor makes
 * the layers, then localization with the view context, the services, and the managers with the
 * controller services; last come the templates, from which views are made. The template builders
 * run later, when a view is asked for, and reach the shared view context and controller services
 * by reference. TearDown therefore destroys the views before the objects those references lead to.
 */
#include "app/SceneContextInstaller.h"

#include "app/ArtLoader.h"
#include "app/TableContextInstaller.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationInstaller.h"
#include "localization/widgets/SpriteAtlasResourceProvider.h"
#include "network/LocalNetworkService.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/loop/FrameLoop.h"
#include "platform/system/Lifecycle.h"
#include "services/MobileNotificationManager.h"
#include "services/PlayerService.h"
#include "services/SoundManager.h"
#include "services/SoundViewController.h"
#include "views/framework/BaseScreen.h"
#include "views/framework/ControllerServices.h"
#include "views/framework/EventSystemManager.h"
#include "views/framework/PanelManager.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/PopupsView.h"
#include "views/framework/PopupsViewController.h"
#include "views/framework/ScreenManager.h"
#include "views/gameplay/GameplayScreen.h"
#include "views/gameplay/GameplayScreenController.h"
#include "views/gameplay/TableView.h"
#include "views/popups/ContinueGamePopup.h"
#include "views/popups/ExitGamePopup.h"
#include "views/popups/FirstTimePopup.h"
#include "views/popups/GamePausedPopup.h"
#include "views/popups/LeaveGamePopup.h"
#include "views/popups/RulesPopup.h"
#include "views/popups/SettingsPopup.h"
#include "views/screens/LoadingScreen.h"
#include "views/screens/LobbyScreen.h"
#include "views/screens/NicknameScreen.h"
#include "views/screens/TopPanel.h"
#include "views/screens/UserInfoPanel.h"
#include "views/sound/SoundView.h"

#include "common/MainThreadDispatcher.h"

#include <random>

namespace App
{

namespace
{
// A layer of the scene: unnamed, so that the widget dump's paths start at the views.
Platform::UI::Node* AddLayer(Platform::UI::Node& root)
{
    // The pointer returned does not own the layer; it is good until TearDown destroys the layer.
    auto* layer = root.Add<Platform::UI::Node>();
    layer->Stretch();
    return layer;
}
} // namespace

SceneContextInstaller::SceneContextInstaller(const ScenePlatform& platform) : _platform(platform)
{
    // The order matters: InstallManagers dereferences the layers, _localization and the services,
    // and InstallViewTemplates dereferences _viewContext and _controllerServices. All of these are
    // null until the earlier steps have run.
    InstallLayers();
    InstallLocalization();
    InstallServices();
    InstallManagers();
    InstallViewTemplates();
    BuildSceneViews();
    StartScene();
}

// Defined here because the header only forward-declares most of the owned classes, and unique_ptr
// needs the complete type to delete its object.
SceneContextInstaller::~SceneContextInstaller()
{
    TearDown();
}

// Not inline like its neighbours: the conversion from LocalNetworkService to its base needs the
// full class, which the header does not include.
Network::INetworkService& SceneContextInstaller::NetworkService() const
{
    return *_networkService;
}

Views::BaseScreen* SceneContextInstaller::LoadingScreen() const
{
    // Asks the screen manager by state, so no second pointer to the screen has to be kept in step
    // with it.
    return _screenManager->Screen(Views::ScreenManager::ScreenState::Loading);
}

std::unique_ptr<TableContextInstaller> SceneContextInstaller::MakeTableContext()
{
    // The table context keeps a reference to this scene, so it must not outlive it. One owned by a
    // table view goes with the views at the start of TearDown.
    return std::make_unique<TableContextInstaller>(*this, _platform.Preferences);
}

std::unique_ptr<Views::PopupsViewController> SceneContextInstaller::MakePopupsViewController()
{
    // Needs _popupsManager, so it can be called only after InstallManagers. The caller owns the
    // result.
    return std::make_unique<Views::PopupsViewController>(*_popupsManager);
}

void SceneContextInstaller::InstallLayers()
{
    // Screens, then panels over them, then the popups over everything.
    Platform::UI::Node& root = _platform.Loop.GetStage().Root();
    _screensLayer = AddLayer(root);
    _panelsLayer = AddLayer(root);
    _popupsLayer = AddLayer(root);
}

void SceneContextInstaller::InstallLocalization()
{
    Localization::LocalizationInstallSettings settings;
    settings.location = Localization::LocalizationResourceLocation::ResourcesFolder;
    settings.AssetFolder = _platform.AssetFolder;
    // The callback captures the dispatcher itself rather than this, so it does not depend on the
    // installer still being alive when work is posted.
    Common::MainThreadDispatcher& dispatcher = _platform.Dispatcher;
    settings.PostToMainThread = [&dispatcher](std::function<void()> work)
    {
        dispatcher.Post(std::move(work));
    };
    // A shared copy, so the atlas lives as long as a provider made from it, whatever becomes of
    // this scene.
    const std::shared_ptr<const Platform::SpriteAtlas> atlas = _platform.LocalizationAtlas;
    // There is one atlas for everything: the location and the inner lookup's argument are ignored,
    // so two different atlas names get two providers over the same pictures. The atlas may be
    // null.
    settings.MakeSpriteProvider =
        [atlas](Localization::LocalizationResourceLocation, const std::string& atlasName)
    {
        return std::make_shared<Localization::SpriteAtlasResourceProvider>(
            atlasName, [atlas](const std::string&) { return atlas; });
    };
    _localization = Localization::LocalizationInstaller::Install(settings);
    // Made as soon as _localization exists, because it is built from it. The template registry
    // passed in is still empty here and is filled by InstallViewTemplates.
    _viewContext = std::make_unique<Views::ViewContext>(
        Views::ViewContext{_platform.Loop, _templates, _platform.Sprites, *_localization,
                           _platform.AppLifecycle, _platform.Vibration});
}

void SceneContextInstaller::InstallServices()
{
    _playerService = std::make_unique<Services::PlayerService>(_platform.Preferences, _platform.SystemLocale);
    // The sound objects form a chain, each made from the one before: manager, controller, view.
    // TearDown undoes it from the other end.
    _soundManager = std::make_unique<Services::SoundManager>(_platform.Sounds, _platform.Preferences);
    _soundViewController = std::make_unique<Services::SoundViewController>(*_soundManager);
    _soundView = std::make_unique<Views::Sound::SoundView>(*_soundViewController, _platform.Audio);
    // Only made here; StartScene arranges for its Start to run after the first frame.
    _notificationManager = std::make_unique<Services::MobileNotificationManager>(_platform.Notifications);
    // Created last among the services: it may publish Reconnect and JoinRoom at once, and
    // resume a saved game on its engine.
    _networkService = std::make_unique<Network::LocalNetworkService>(
        _platform.Preferences, _platform.AppLifecycle, _platform.Server);
}

void SceneContextInstaller::InstallManagers()
{
    // Comes before the popups manager, which is made with it. The managers also receive _templates
    // before anything is registered there, so no view may be asked for until InstallViewTemplates
    // has run.
    _eventSystemManager = std::make_unique<Views::EventSystemManager>(_platform.Loop.GetStage());
    _screenManager = std::make_unique<Views::ScreenManager>(_templates, *_screensLayer);
    _popupsManager = std::make_unique<Views::PopupsManager>(_templates, *_popupsLayer, *_eventSystemManager);
    _panelManager = std::make_unique<Views::PanelManager>(_templates, *_panelsLayer);
    // Yes on the exit popup quits the clean way: the lifecycle hears it (a running game is saved).
    Platform::FrameLoop& loop = _platform.Loop;
    // Gathers objects made by the earlier steps, so this has to stay last here: every pointer
    // dereferenced below must be set by now. A new entry must follow the order of the struct's
    // fields, as designated initialisers require.
    _controllerServices = std::make_unique<Views::ControllerServices>(Views::ControllerServices{
        .Network = *_networkService,
        .Dispatcher = _platform.Dispatcher,
        .Player = *_playerService,
        .Sound = *_soundManager,
        .Localization = *_localization,
        .Screens = *_screenManager,
        .Popups = *_popupsManager,
        .Panels = *_panelManager,
        .Timers = loop.GetTimers(),
        .QuitApplication = [&loop] { loop.Quit(); },
    });
}

void SceneContextInstaller::InstallViewTemplates()
{
    // Every view is made here from its resource path, each with a new controller over the
    // scene's services. Screens: "Screens/" + class name; popups: "Popups/" + class name.
    Views::ViewContext& context = *_viewContext;
    // These references are bound to the objects, not to the unique_ptr members, and the builders
    // below keep them. Replacing either object later would leave every registered builder pointing
    // at the old one.
    const Views::ControllerServices& services = *_controllerServices;
    // The loading screen is built before the rest of the art is drawn: it uses only its own.
    _templates.Register("Screens/LoadingScreen",
                        [&context, &services]
                        {
                            return std::make_unique<Views::Screens::LoadingScreen>(
                                context, std::make_unique<Views::Screens::LoadingScreenController>(services));
                        });
    RegisterView("Screens/NicknameScreen",
                 [&context, &services]
                 {
                     using namespace Views::Screens;
                     return std::make_unique<NicknameScreen>(
                         context, std::make_unique<NicknameScreenController>(services));
                 });
    RegisterView("Screens/LobbyScreen",
                 [&context, &services]
                 {
                     using namespace Views::Screens;
                     // The top panel gets its own controller and is handed over to the lobby, so a
                     // new lobby always comes with a new panel.
                     auto topPanel =
                         std::make_unique<TopPanel>(context, std::make_unique<TopPanelController>(services));
                     // The last argument is a factory, not a controller: each call makes a
                     // separate LobbyItemController, so the lobby can have as many as it needs.
                     return std::make_unique<LobbyScreen>(
                         context, std::make_unique<LobbyScreenController>(services), std::move(topPanel),
                         [&services] { return std::make_unique<LobbyItemController>(services); });
                 });
    RegisterView("Panels/UserInfoPanel",
                 [&context, &services]
                 {
                     using namespace Views::Screens;
                     return std::make_unique<UserInfoPanel>(
                         context, std::make_unique<UserInfoPanelController>(services));
                 });

    RegisterView("Screens/GameplayScreen",
                 [&context, &services]
                 {
                     using namespace Views::Gameplay;
                     return std::make_unique<GameplayScreen>(
                         context, std::make_unique<GameplayScreenController>(services));
                 });

    // The application's popups.
    RegisterPopup<Views::Popups::ContinueGamePopup, Views::Popups::ContinueGamePopupController>();
    RegisterPopup<Views::Popups::LeaveGamePopup, Views::Popups::LeaveGamePopupController>();
    RegisterPopup<Views::Popups::GamePausedPopup, Views::Popups::GamePausedPopupController>();
    RegisterPopup<Views::Popups::ExitGamePopup, Views::Popups::ExitGamePopupController>();
    RegisterPopup<Views::Popups::FirstTimePopup, Views::Popups::FirstTimePopupController>();
    RegisterPopup<Views::Popups::RulesPopup, Views::Popups::RulesPopupController>();
    RegisterPopup<Views::Popups::SettingsPopup, Views::Popups::SettingsPopupController>();

    // The gameplay table, with a sub-context of its own for each table.
    RegisterView("Views/TableView", [this, &context]
                 { return std::make_unique<Views::Gameplay::TableView>(context, MakeTableContext()); });
}

void SceneContextInstaller::BuildSceneViews()
{
    // Added straight to its layer instead of through a template. The layer holds the view;
    // _popupsView is only a way to reach it.
    _popupsView = _popupsLayer->Add<Views::PopupsView>(*_viewContext, MakePopupsViewController());
    // The loading screen is part of the scene from the start; the screen manager finds it there.
    auto* loading = _templates.InstantiateInto<Views::BaseScreen>(
        Views::ScreenManager::TemplatePath(Views::ScreenManager::LoadingScreenName), *_screensLayer);
    // InstantiateInto only makes the screen and places it in the layer; initialising it is a
    // separate step, here with nothing to pass on.
    loading->Initialize(nullptr);
}

void SceneContextInstaller::StartScene()
{
    // The views are already built at this point, and the sound view starts at once, while the
    // reminders wait for the frame.
    _soundView->Start();
    // The reminders are written to their file once the first frame is on screen: the writes are
    // flushed to the disk, which must not hold up the loading screen.
    _platform.Loop.GetTimers().EndOfFrame(_lifetime, [this] { _notificationManager->Start(); });
}

void SceneContextInstaller::TearDown()
{
    // Comes first because the end-of-frame callback captures this and uses _notificationManager,
    // which is reset further down.
    _lifetime.End();
    // Views go first, while every service they hold still exists: each de-initialises itself.
    for (Platform::UI::Node* layer : {_popupsLayer, _panelsLayer, _screensLayer})
    {
        // Layers go in the reverse of the order they were added: popups, panels, screens.
        if (layer)
        {
            layer->Destroy();
        }
    }
    // The nodes are freed now rather than left for the loop, because the resets below delete the
    // services that the views' controllers refer to.
    _platform.Loop.GetStage().FreeDestroyedNodes();
    // It pointed into the popups layer, which has just been destroyed.
    _popupsView = nullptr;
    // The server next: its engine stops, and nothing more arrives from the game thread.
    _networkService.reset();
    // From here on each object goes before those it was made from: the popups manager before the
    // event system manager, the sound view before its controller and then the sound manager, the
    // view context before localization.
    _controllerServices.reset();
    _panelManager.reset();
    _popupsManager.reset();
    _screenManager.reset();
    _eventSystemManager.reset();
    _soundView.reset();
    _soundViewController.reset();
    _notificationManager.reset();
    _soundManager.reset();
    _playerService.reset();
    _viewContext.reset();
    // This gives up the scene's share only; the controller lives on if someone else still holds
    // the shared pointer.
    _localization.reset();
}

// The definition can stay in this source file because the method is private and used only by
// InstallViewTemplates.
template <typename TPopup, typename TController> void SceneContextInstaller::RegisterPopup()
{
    Views::ViewContext& context = *_viewContext;
    const Views::ControllerServices& services = *_controllerServices;
    // The path comes from the popups manager's own TemplatePath, so registering and looking up
    // cannot drift apart in how they spell it.
    RegisterView(Views::PopupsManager::TemplatePath(TPopup::ViewName), [&context, &services]
                 { return std::make_unique<TPopup>(context, std::make_unique<TController>(services)); });
}

void SceneContextInstaller::RegisterView(const std::string& path,
                                         Platform::UI::TemplateRegistry::Builder builder)
{
    // The pointer is copied so that the builder need not capture this. It is null when the art was
    // registered beforehand, and then there is nothing to wait for.
    ArtLoader* art = _platform.Art;
    _templates.Register(path,
                        [art, builder = std::move(builder)]
                        {
                            // Asked at every build, not once, since any of these views may be the
                            // first one wanted; that one waits here for the remaining art.
                            if (art)
                            {
                                art->FinishNow();
                            }
                            return builder();
                        });
}

} // namespace App
