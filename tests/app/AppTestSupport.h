#pragma once

// The whole game, headless: the real Application on SDL's offscreen driver and software
// renderer, driven by a virtual clock, with in-memory preferences, a device language the test sets,
// reminders kept in a fresh folder and computer players that do not pause to think.
//
// Run with SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software (set here
// too when unset).

#include "app/Application.h"
#include "app/SceneContextInstaller.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/VirtualClock.h"
#include "platform/system/FileLocalNotifications.h"
#include "platform/system/FixedSystemLocale.h"
#include "platform/system/MemoryPreferences.h"
#include "platform/ui/Stage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace AppTest
{

// A fresh folder under the build's test output, named after the running test.
inline std::filesystem::path FreshFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
    {
        if (c == '/')
        {
            c = '_';
        }
    }
    const auto folder = std::filesystem::path(BELOTE_TEST_OUTPUT_DIR) / "app" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline App::AppOptions HeadlessOptions()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    App::AppOptions options;
    options.Windowed = App::AppOptions::WindowSize{1920, 1080};
    options.Think = App::AppOptions::ThinkBounds{0, 0};
    return options;
}

// The device's language as the test sets it, also while the game runs.
class DeviceLocale final : public Platform::ISystemLocale
{
public:
    explicit DeviceLocale(const std::string& tag) : _locale(tag) {}

    std::string LanguageCode() const override { return _locale.LanguageCode(); }
    void Set(const std::string& tag) { _locale = Platform::FixedSystemLocale(tag); }

private:
    Platform::FixedSystemLocale _locale;
};

class AppHarness
{
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    explicit AppHarness(App::AppOptions options = HeadlessOptions(), std::string languageTag = "en-GB")
        : folder(FreshFolder()), notifications(folder), locale(languageTag)
    {
        Start(options);
    }

    // A new game over the same preferences, clock, reminders and language (the old one, if any,
    // closes first), as a restart of the device's application would.
    void Start(const App::AppOptions& options)
    {
        app.reset();
        App::ApplicationEnvironment environment;
        environment.Clock = &clock;
        environment.Preferences = &preferences;
        environment.Notifications = &notifications;
        environment.SystemLocale = &locale;
        environment.HiddenWindow = true;
        environment.AssetFolder = BELOTE_ASSET_DIR;
        environment.ServerClock = [this]
        {
            return serverNow;
        };
        app = std::make_unique<App::Application>(options, std::move(environment));
    }

    App::Application& App() const { return *app; }
    App::SceneContextInstaller& Scene() const { return app->Scene(); }

    // Frames of a sixtieth of a second until the seconds have passed.
    void Step(double seconds)
    {
        const double end = clock.Now() + seconds - 1e-9;
        while (clock.Now() < end)
        {
            clock.Advance(FrameSeconds);
            app->Loop().RunFrame();
        }
    }

    // A PNG of the window now, in the build's test-output folder.
    void Screenshot(const std::string& fileName)
    {
        app->Loop().RequestRedraw();
        Step(FrameSeconds);
        app->AppWindow().SaveScreenshot((std::filesystem::path(BELOTE_TEST_OUTPUT_DIR) / fileName).string());
    }

    std::filesystem::path folder;
    Platform::VirtualClock clock;
    Platform::MemoryPreferences preferences;
    Platform::FileLocalNotifications notifications;
    DeviceLocale locale;
    std::chrono::system_clock::time_point serverNow = std::chrono::system_clock::now();
    std::unique_ptr<App::Application> app;
};

} // namespace AppTest
