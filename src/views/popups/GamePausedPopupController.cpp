/*
 * Carries out the two answers given on return to a paused game. Both hide the popup, and leaving
 * also tells the server and goes to the lobby.
 */
#include "views/popups/GamePausedPopupController.h"

#include "network/INetworkService.h"
#include "network/data/LeaveGameBody.h"
#include "services/PlayerService.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/ScreenManager.h"

#include <memory>

namespace Views::Popups
{

GamePausedPopupController::GamePausedPopupController(const ControllerServices& services)
    : _popupsManager(services.Popups), _screenManager(services.Screens), _networkService(services.Network),
      _playerService(services.Player)
{
}

void GamePausedPopupController::DeInitialize()
{
    // Neither answer touches the paused flag; it is lowered here alone, so both rely on this call.
    _playerService.SetIsPaused(false);
}

void GamePausedPopupController::ContinueGame()
{
    _popupsManager.HidePopup();
}

void GamePausedPopupController::LeaveGame()
{
    _popupsManager.HidePopup();
    _networkService.Send(std::make_shared<Network::Data::LeaveGameBody>());
    _screenManager.GameplayToLobbyTransition();
}

} // namespace Views::Popups
