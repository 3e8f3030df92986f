#pragma once

#include "views/framework/ControllerServices.h"

namespace Network
{
class INetworkService;
}

namespace Services
{
class SoundManager;
}

namespace Views
{
class PopupsManager;
class ScreenManager;
} // namespace Views

namespace Views::Popups
{

// The choice offered when a saved game was resumed at start-up: play on, or give the game up and
// go to the lobby.
class ContinueGamePopupController
{
public:
    explicit ContinueGamePopupController(const ControllerServices& services);

    void Initialize() {}
    void DeInitialize() {}

    // The continue and close buttons: the resumed game goes on.
    void ContinueGame();
    // The no button: the server drops the game and the lobby comes back.
    void LeaveGame();

private:
    PopupsManager& _popupsManager;
    ScreenManager& _screenManager;
    Services::SoundManager& _soundManager;
    Network::INetworkService& _networkService;
};

} // namespace Views::Popups
