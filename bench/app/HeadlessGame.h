#pragma once

// The whole game headless for the interface benchmarks: the real Application on SDL's offscreen
// driver and software renderer at 1920 x 1080, driven by a virtual clock, with in-memory
// preferences and computer players that do not pause to think.

#include "app/Application.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/VirtualClock.h"
#include "platform/system/FileLocalNotifications.h"
#include "platform/system/FixedSystemLocale.h"
#include "platform/system/MemoryPreferences.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Bench
{

inline void Headless()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
}

// A folder of the benchmark's own under the system's temporary folder.
inline std::filesystem::path BenchFolder(const std::string& name)
{
    auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(folder);
    return folder;
}

struct HeadlessGame
{
    static constexpr double FrameSeconds = 1.0 / 60.0;

    explicit HeadlessGame(const std::filesystem::path& folder) : notifications(folder)
    {
        Headless();
        App::AppOptions options;
        options.Windowed = App::AppOptions::WindowSize{1920, 1080};
        options.Think = App::AppOptions::ThinkBounds{0, 0};
        App::ApplicationEnvironment environment;
        environment.Clock = &clock;
        environment.Preferences = &preferences;
        environment.Notifications = &notifications;
        environment.SystemLocale = &locale;
        environment.HiddenWindow = true;
        environment.AssetFolder = BELOTE_ASSET_DIR;
        app = std::make_unique<App::Application>(options, std::move(environment));
    }

    void Frame(double seconds = FrameSeconds)
    {
        clock.Advance(seconds);
        app->Loop().RunFrame();
    }

    Platform::VirtualClock clock;
    Platform::MemoryPreferences preferences;
    Platform::FileLocalNotifications notifications;
    Platform::FixedSystemLocale locale{"en-GB"};
    std::unique_ptr<App::Application> app;
};

} // namespace Bench
