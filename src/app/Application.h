#pragma once

#include "app/AppOptions.h"
#include "app/StartupSteps.h"
#include "network/WebsocketImitator.h"
#include "platform/loop/Lifetime.h"
#include "platform/window/Window.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Common
{
class MainThreadDispatcher;
}

namespace Platform
{
class AudioDevice;
class Fonts;
class FrameLoop;
class IClock;
class ILocalNotifications;
class IPreferences;
class ISystemLocale;
class Lifecycle;
class SdlSystemLocale;
class SpriteRegistry;
class Vibrator;
class VideoSystem;
class WidgetDumpWriter;
namespace UI
{
class Stage;
}
} // namespace Platform

namespace Services
{
class SoundAssetSet;
}

namespace App
{

class ArtLoader;
class SceneContextInstaller;

// What the application takes from outside when it is not the real game: tests bring a virtual
// clock, in-memory preferences, a fixed language, a hidden window and a scripted engine. Every
// part left empty is the real one.
struct ApplicationEnvironment
{
    Platform::IClock* Clock = nullptr;
    Platform::IPreferences* Preferences = nullptr;
    Platform::ILocalNotifications* Notifications = nullptr;
    const Platform::ISystemLocale* SystemLocale = nullptr;
    bool HiddenWindow = false;
    // Where the fonts and localization tables are.
    std::filesystem::path AssetFolder;
    Network::WebsocketImitator::EngineFactory EngineFactory;
    // The local time the server reads (how long the game stayed in the background).
    Network::WebsocketImitator::Clock ServerClock;
};

// The game: its window and frame loop, the parts that outlive a scene (preferences, art,
// sounds, the audio device), and the current scene, rebuilt when the server asks for a reload
// after a long absence. Main thread only.
class Application
{
public:
    // The folder the game keeps its preferences in when none is given.
    static std::filesystem::path DefaultPreferencesFolder();

    // Opens the window, draws the loading screen's art and builds the first scene. Throws
    // std::runtime_error when the window, the fonts or the preferences folder cannot be had.
    Application(const AppOptions& options, ApplicationEnvironment environment = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Frames until the window is closed (or the system asks the game to quit); 0 then.
    int Run();

    // Tears the scene down and builds it again now; a request from the lifecycle does this at the
    // next frame.
    void ReloadScene();

    // The parts, for tests and diagnostics.
    Platform::FrameLoop& Loop() const { return *_loop; }
    // How long each step of the start-up took, up to what the caller marks after it.
    StartupSteps& Startup() { return _startup; }
    Platform::Window& AppWindow() const { return *_window; }
    Platform::UI::Stage& Stage() const { return *_stage; }
    Platform::Lifecycle& AppLifecycle() const { return *_lifecycle; }
    Platform::SpriteRegistry& Sprites() const { return *_sprites; }
    ArtLoader& Art() const { return *_art; }
    SceneContextInstaller& Scene() const { return *_scene; }
    std::uint64_t ScenesBuilt() const { return _scenesBuilt; }

private:
    void BuildScene();
    void StepArt();
    // The device's languages changed: a user who never chose one follows the device at once.
    void FollowDeviceLanguage();

    AppOptions _options;
    ApplicationEnvironment _environment;
    std::filesystem::path _preferencesFolder;

    // Owned replacements for the parts the environment leaves empty.
    StartupSteps _startup;
    std::unique_ptr<Platform::IClock> _ownClock;
    std::unique_ptr<Platform::IPreferences> _ownPreferences;
    std::unique_ptr<Platform::ILocalNotifications> _ownNotifications;
    std::unique_ptr<Platform::SdlSystemLocale> _ownLocale;

    std::unique_ptr<Platform::VideoSystem> _video;
    std::unique_ptr<Platform::Window> _window;
    std::unique_ptr<Platform::Fonts> _fonts;
    std::unique_ptr<Platform::UI::Stage> _stage;
    std::unique_ptr<Platform::Lifecycle> _lifecycle;
    std::unique_ptr<Common::MainThreadDispatcher> _dispatcher;
    std::unique_ptr<Platform::FrameLoop> _loop;
    std::unique_ptr<Platform::SpriteRegistry> _sprites;
    std::unique_ptr<ArtLoader> _art;
    std::shared_ptr<Platform::AudioDevice> _audio;
    std::shared_ptr<const Services::SoundAssetSet> _sounds;
    std::unique_ptr<Platform::Vibrator> _vibrator;
    std::unique_ptr<Platform::WidgetDumpWriter> _dumpWriter;
    std::unique_ptr<SceneContextInstaller> _scene;
    std::uint64_t _scenesBuilt = 0;
    Platform::Lifetime _lifetime;
};

} // namespace App
