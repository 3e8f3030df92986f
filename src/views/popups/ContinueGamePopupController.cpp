/*
 * Carries out the two answers to the resume question. Both play the click and hide the popup;
 * leaving also tells the server and takes the user from the table to the lobby.
 */
#include "views/popups/ContinueGamePopupController.h"

#include "network/INetworkService.h"
#include "network/data/LeaveGameBody.h"
#include "services/SoundManager.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/ScreenManager.h"

#include <memory>

namespace Views::Popups
{

using Views::Gameplay::SoundType;

ContinueGamePopupController::ContinueGamePopupController(const ControllerServices& services)
    : _popupsManager(services.Popups), _screenManager(services.Screens), _soundManager(services.Sound),
      _networkService(services.Network)
{
}

void ContinueGamePopupController::ContinueGame()
{
    _soundManager.PlaySFX(SoundType::Button2);
    _popupsManager.HidePopup();
}

void ContinueGamePopupController::LeaveGame()
{
    _soundManager.PlaySFX(SoundType::Button2);
    _networkService.Send(std::make_shared<Network::Data::LeaveGameBody>());
    _popupsManager.HidePopup();
    // Comes last, when the leave message has been handed over and the popup told to hide.
    _screenManager.GameplayToLobbyTransition();
}

} // namespace Views::Popups
