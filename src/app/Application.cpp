#include "app/Application.h"

#include "app/ArtLoader.h"
#include "app/MemoryReport.h"
#include "app/SceneContextInstaller.h"
#include "common/MainThreadDispatcher.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationError.h"
#include "localization/LocalizationLanguage.h"
#include "log/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/locale/SdlSystemLocale.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/RealClock.h"
#include "platform/loop/WidgetDumpWriter.h"
#include "platform/os/Heap.h"
#include "platform/system/FileLocalNotifications.h"
#include "platform/system/FilePreferences.h"
#include "platform/system/Lifecycle.h"
#include "platform/ui/Stage.h"
#include "platform/window/Vibrator.h"
#include "platform/window/VideoSystem.h"
#include "services/PlayerService.h"
#include "services/SoundAssetSet.h"

#include <SDL.h>

#include <stdexcept>

namespace App
{

namespace
{
Platform::WindowOptions WindowOptionsFor(const AppOptions& options, bool hidden)
{
    Platform::WindowOptions window;
    window.Title = "Belote";
    if (options.Windowed)
    {
        window.Width = options.Windowed->Width;
        window.Height = options.Windowed->Height;
        window.Mode = Platform::WindowMode::Windowed;
    }
    else
    {
        window.Mode = Platform::WindowMode::Fullscreen;
    }
    if (hidden)
    {
        window.Mode = Platform::WindowMode::Hidden;
    }
    return window;
}

// The canvas's scale on the window to come: the requested size, or the desktop's when fullscreen.
// A window whose pixels turn out to differ from its points only costs the loading screen's
// pictures drawn again.
float ExpectedCanvasScale(const AppOptions& options)
{
    const Platform::Vec2 pixels = options.Windowed
                                      ? Platform::Vec2{static_cast<float>(options.Windowed->Width),
                                                       static_cast<float>(options.Windowed->Height)}
                                      : Platform::VideoSystem::DesktopSize();
    return Platform::CanvasTransform::Fit(pixels, pixels).Scale;
}
} // namespace

std::filesystem::path Application::DefaultPreferencesFolder()
{
    char* path = SDL_GetPrefPath("Trumpline", "Belote");
    if (!path)
    {
        throw std::runtime_error(std::string("Cannot find a folder for the preferences: ") + SDL_GetError());
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

Application::Application(const AppOptions& options, ApplicationEnvironment environment)
    : _options(options), _environment(std::move(environment))
{
    if (_environment.AssetFolder.empty())
    {
        throw std::invalid_argument("The application needs its asset folder");
    }
    if (!_environment.Preferences || !_environment.Notifications)
    {
        _preferencesFolder =
            _options.PreferencesFolder ? *_options.PreferencesFolder : DefaultPreferencesFolder();
        std::filesystem::create_directories(_preferencesFolder);
    }
    if (!_environment.Clock)
    {
        _ownClock = std::make_unique<Platform::RealClock>(_options.TimeScale);
        _environment.Clock = _ownClock.get();
    }
    if (!_environment.Preferences)
    {
        _ownPreferences = std::make_unique<Platform::FilePreferences>(_preferencesFolder);
        _environment.Preferences = _ownPreferences.get();
    }
    if (!_environment.Notifications)
    {
        _ownNotifications = std::make_unique<Platform::FileLocalNotifications>(_preferencesFolder);
        _environment.Notifications = _ownNotifications.get();
    }
    if (!_environment.SystemLocale)
    {
        _ownLocale = std::make_unique<Platform::SdlSystemLocale>();
        _environment.SystemLocale = _ownLocale.get();
    }

    // The platform's start-up calls may fork a helper (SDL's video start talks to D-Bus, its
    // audio and haptic starts probe the system): they all come before any worker thread of ours,
    // since a child forked while another thread holds the allocator's lock waits on it forever.
    // The audio device comes last of them, as opening it starts SDL's own mixing thread.
    _startup.Mark("preferences");
    _video = std::make_unique<Platform::VideoSystem>();
    _startup.Mark("video");
    _vibrator = std::make_unique<Platform::Vibrator>();
    _audio = std::make_shared<Platform::AudioDevice>();
    _startup.Mark("audio device");

    // Then the workers: the loading screen's pictures are drawn at the scale the window will have
    // while the window and its renderer open (the latter is most of the wait for the first frame
    // on a GL driver); the sounds are made after the first frame.
    _sounds = Services::SoundAssetSet::SynthesizeLater();
    _art = std::make_unique<ArtLoader>(ArtLoader::ScaleFor(ExpectedCanvasScale(_options)));
    _window = std::make_unique<Platform::Window>(WindowOptionsFor(_options, _environment.HiddenWindow));
    _startup.Mark("window and renderer");
    _fonts = std::make_unique<Platform::Fonts>((_environment.AssetFolder / "fonts").string());
    _stage = std::make_unique<Platform::UI::Stage>(_fonts.get());
    _lifecycle = std::make_unique<Platform::Lifecycle>();
    _dispatcher = std::make_unique<Common::MainThreadDispatcher>();
    _loop = std::make_unique<Platform::FrameLoop>(
        Platform::FrameLoopParts{*_environment.Clock, *_stage, *_lifecycle, *_dispatcher, _window.get()});
    _sprites = std::make_unique<Platform::SpriteRegistry>();
    _startup.Mark("fonts and loop");
    _art->Attach(_window->Renderer(), ArtLoader::ScaleFor(_window->Transform().Scale), *_sprites);
    _startup.Mark("loading screen art");
    if (_options.UiDump)
    {
        _dumpWriter = std::make_unique<Platform::WidgetDumpWriter>(*_loop, _options.UiDump->string());
    }

    // A reload is asked for from inside the lifecycle's notification: it happens at the next frame.
    _lifetime.Own(_lifecycle->SceneReloadRequested.Subscribe(
        [this] { _loop->GetTimers().NextFrame(_lifetime, [this] { ReloadScene(); }); }));
    _lifetime.Own(_loop->LocaleChanged.Subscribe([this] { FollowDeviceLanguage(); }));

    BuildScene();
    _startup.Mark("scene");
    // The rest of the art and the sounds once the first frame is out: until then the machine's
    // cores are the first frame's.
    _loop->GetTimers().EndOfFrame(_lifetime,
                                  [this]
                                  {
                                      _art->DrawTheRest();
                                      _sounds->StartMaking();
                                  });
    StepArt();
}

Application::~Application()
{
    _lifetime.End();
    _scene.reset();
    _dumpWriter.reset();
    _art.reset();
}

int Application::Run()
{
    _loop->Run();
    if (_options.MemoryReport)
    {
        MemoryReport::Write(*_options.MemoryReport,
                            {_sprites.get(), _stage.get(), _sounds, _audio.get(), _fonts.get()});
    }
    return 0;
}

void Application::ReloadScene()
{
    _scene.reset();
    BuildScene();
}

void Application::BuildScene()
{
    Network::WebsocketImitator::Options server;
    server.engineFactory = _environment.EngineFactory;
    if (_environment.ServerClock)
    {
        server.clock = _environment.ServerClock;
    }
    if (_options.Think)
    {
        server.thinkTimeMin = _options.Think->Min;
        server.thinkTimeMax = _options.Think->Max;
    }
    ScenePlatform platform{*_loop, *_lifecycle, *_dispatcher, *_sprites, _art.get(),
                           *_environment.Preferences, *_environment.Notifications, *_environment.SystemLocale,
                           _audio, _sounds, _vibrator.get(),
                           // The game's pictures carry no words: there is no localization atlas.
                           nullptr, _environment.AssetFolder, std::move(server)};
    _scene = std::make_unique<SceneContextInstaller>(platform);
    ++_scenesBuilt;
}

void Application::FollowDeviceLanguage()
{
    if (_ownLocale)
    {
        _ownLocale->Refresh();
    }
    // The player's language is their stored choice, or else the device's: only the latter moves.
    const auto language = Localization::LocalizationLanguageFromNumber(_scene->Player().AppLanguage());
    try
    {
        _scene->Localization().SetLocalizationLanguage(
            language.value_or(Localization::LocalizationLanguage::English));
    }
    catch (const Localization::LocalizationError& error)
    {
        Log::Error("The game kept its language: {}", error.what());
    }
}

void Application::StepArt()
{
    // The rest of the art arrives over the next frames, one atlas page at a time.
    if (_art->Step())
    {
        // The drawings and atlas pages the textures were made from are gone: what the allocator
        // kept of them goes back to the system.
        Platform::Heap::ReleaseFree();
        return;
    }
    _loop->GetTimers().NextFrame(_lifetime, [this] { StepArt(); });
}

} // namespace App
