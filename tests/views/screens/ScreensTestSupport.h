#pragma once

// What the tests of the loading, nickname and lobby screens and their panels share: the scene's
// bed (managers, a player service on in-memory preferences, a sound manager whose requests are
// written down, the test's own network service) with recording stand-ins for the screens, popups
// and panel that these views open.

#include "views/framework/SceneTestBed.h"

#include "services/OBStatic.h"
#include "views/screens/LobbyScreen.h"
#include "views/screens/NicknameScreen.h"
#include "views/screens/TopPanel.h"
#include "views/screens/UserInfoPanel.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace ScreensTest
{

using ViewTest::FakeNetworkService;

class ScreensTestBed : public ViewTest::SceneTestBed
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
    }
    ~ScreensTestBed() { Services::OBStatic::ResetToInitialState(); }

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
        scene.templates.Register("Screens/NicknameScreen",
                                 [this]
                                 {
                                     return std::make_unique<NicknameScreen>(
                                         scene.context,
                                         std::make_unique<NicknameScreenController>(AppServices()));
                                 });
        scene.templates.Register(
            "Screens/LobbyScreen",
            [this]
            {
                auto topPanel = std::make_unique<TopPanel>(
                    scene.context, std::make_unique<TopPanelController>(AppServices()));
                return std::make_unique<LobbyScreen>(
                    scene.context, std::make_unique<LobbyScreenController>(AppServices()),
                    std::move(topPanel),
                    [this] { return std::make_unique<LobbyItemController>(AppServices()); });
            });
        scene.templates.Register("Panels/UserInfoPanel",
                                 [this]
                                 {
                                     return std::make_unique<UserInfoPanel>(
                                         scene.context,
                                         std::make_unique<UserInfoPanelController>(AppServices()));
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

    std::string CurrentPopupName() const
    {
        return popups->Current() ? popups->Current()->Name() : std::string();
    }
};

} // namespace ScreensTest
