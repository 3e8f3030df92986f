#pragma once

#include <functional>

namespace Common
{
class MainThreadDispatcher;
}

namespace Localization
{
class LocalizationController;
}

namespace Network
{
class INetworkService;
}

namespace Platform
{
class Timers;
}

namespace Services
{
class PlayerService;
class SoundManager;
} // namespace Services

namespace Views
{
class PanelManager;
class PopupsManager;
class ScreenManager;

// The application-wide services a view's controller works with, one per scene, made by the
// composition root. Every controller takes this one context (or a table's, which adds the
// table's own services) and keeps references to the services it uses; every service outlives
// every controller.
struct ControllerServices
{
    Network::INetworkService& Network;
    Common::MainThreadDispatcher& Dispatcher;
    Services::PlayerService& Player;
    Services::SoundManager& Sound;
    Localization::LocalizationController& Localization;
    ScreenManager& Screens;
    PopupsManager& Popups;
    PanelManager& Panels;
    Platform::Timers& Timers;
    // Ends the application the clean way: the frame loop's quit, which tells the lifecycle (the
    // server saves a running game) and ends the loop.
    std::function<void()> QuitApplication;
};

} // namespace Views
