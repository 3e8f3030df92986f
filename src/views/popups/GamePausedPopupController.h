#pragma once

#include "views/framework/ControllerServices.h"

namespace Network
{
class INetworkService;
}

namespace Services
{
class PlayerService;
}

namespace Views
{
class PopupsManager;
class ScreenManager;
} // namespace Views

namespace Views::Popups
{

// The welcome back after the game was paused: play on or leave. The table raised the paused
// flag before showing it; the flag comes down when the popup goes. It plays no sounds.
class GamePausedPopupController
{
public:
    explicit GamePausedPopupController(const ControllerServices& services);

    void Initialize() {}
    // The game is no longer paused.
    void DeInitialize();

    // The close and yes buttons: the game goes on.
    void ContinueGame();
    // The no button: the server drops the game and the lobby comes back.
    void LeaveGame();

private:
    PopupsManager& _popupsManager;
    ScreenManager& _screenManager;
    Network::INetworkService& _networkService;
    Services::PlayerService& _playerService;
};

} // namespace Views::Popups
