#pragma once

#include "views/framework/ControllerServices.h"

namespace Network
{
class INetworkService;
}

namespace Services
{
class PlayerService;
class SoundManager;
} // namespace Services

namespace Views
{
class PopupsManager;
class ScreenManager;
} // namespace Views

namespace Views::Popups
{

// The question asked before the user walks away from the table. While it is asked the game
// counts as paused.
class LeaveGamePopupController
{
public:
    explicit LeaveGamePopupController(const ControllerServices& services);

    // The paused flag is up from the first until the second.
    void Initialize();
    void DeInitialize();

    // The close and no buttons: back to the table.
    void StayInGame();
    // The yes button: the server drops the game and the lobby comes back.
    void LeaveGame();

private:
    PopupsManager& _popupsManager;
    ScreenManager& _screenManager;
    Services::SoundManager& _soundManager;
    Network::INetworkService& _networkService;
    Services::PlayerService& _playerService;
};

} // namespace Views::Popups
