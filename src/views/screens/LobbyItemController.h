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
class ScreenManager;
}

namespace Views::Screens
{

// What a table of the lobby does when tapped: the game takes that table's target, the gameplay
// screen opens and the server is asked for a room at that target, with declarations or without as
// the user has set.
class LobbyItemController
{
public:
    explicit LobbyItemController(const ControllerServices& services);

    // The tap on table gameID (0, 1 or 2).
    void ButtonClickHandler(int gameID);

private:
    Services::PlayerService& _playerService;
    Network::INetworkService& _networkService;
    Services::SoundManager& _soundManager;
    ScreenManager& _screenManager;
};

} // namespace Views::Screens
