/*
 * Keeps the player service's paused flag up while the leave question is open and carries out its
 * answers. Initialize raises the flag and DeInitialize lowers it, so the two have to run as a
 * pair. Both answers click and hide the popup; leaving also tells the server and goes to the
 * lobby.
 */
#include "views/popups/LeaveGamePopupController.h"

#include "network/INetworkService.h"
#include "network/data/LeaveGameBody.h"
#include "services/PlayerService.h"
#include "services/SoundManager.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/ScreenManager.h"

#include <memory>

namespace Views::Popups
{

using Views::Gameplay::SoundType;

LeaveGamePopupController::LeaveGamePopupController(const ControllerServices& services)
    : _popupsManager(services.Popups), _screenManager(services.Screens), _soundManager(services.Sound),
      _networkService(services.Network), _playerService(services.Player)
{
}

void LeaveGamePopupController::Initialize()
{
    _playerService.SetIsPaused(true);
}

void LeaveGamePopupController::DeInitialize()
{
    // Lowered whichever answer was given, since neither does it itself.
    _playerService.SetIsPaused(false);
}

void LeaveGamePopupController::StayInGame()
{
    _soundManager.PlaySFX(SoundType::Button2);
    _popupsManager.HidePopup();
}

void LeaveGamePopupController::LeaveGame()
{
    _soundManager.PlaySFX(SoundType::Button2);
    _networkService.Send(std::make_shared<Network::Data::LeaveGameBody>());
    _popupsManager.HidePopup();
    _screenManager.GameplayToLobbyTransition();
}

} // namespace Views::Popups
