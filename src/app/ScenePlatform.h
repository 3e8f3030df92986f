#pragma once

#include "network/WebsocketImitator.h"

#include <filesystem>
#include <memory>

namespace Common
{
class MainThreadDispatcher;
}

namespace Platform
{
class AudioDevice;
class FrameLoop;
class ILocalNotifications;
class IPreferences;
class ISystemLocale;
class Lifecycle;
class SpriteAtlas;
class SpriteRegistry;
class Vibrator;
} // namespace Platform

namespace Services
{
class SoundAssetSet;
}

namespace App
{

class ArtLoader;

// What the application lends every scene it builds: the platform, which outlives scenes, and
// the assets made once per run. A scene reload builds a new scene over the same parts.
struct ScenePlatform
{
    Platform::FrameLoop& Loop;
    Platform::Lifecycle& AppLifecycle;
    Common::MainThreadDispatcher& Dispatcher;
    Platform::SpriteRegistry& Sprites;
    // Null when the art is registered already (tests that bring their own).
    ArtLoader* Art = nullptr;
    Platform::IPreferences& Preferences;
    Platform::ILocalNotifications& Notifications;
    const Platform::ISystemLocale& SystemLocale;
    std::shared_ptr<Platform::AudioDevice> Audio;
    std::shared_ptr<const Services::SoundAssetSet> Sounds;
    Platform::Vibrator* Vibration = nullptr;
    // The pictures with words in them, by language ("LocalizationAtlas"); null when there are none.
    std::shared_ptr<const Platform::SpriteAtlas> LocalizationAtlas;
    // The game's asset folder (the localization tables).
    std::filesystem::path AssetFolder;
    // How the server is built (think bounds, engine, clock).
    Network::WebsocketImitator::Options Server;
};

} // namespace App
