/*
 * Turns a tap on a lobby table into a room request, using the target score held in OBStatic as
 * shared state between choosing the table and building the request.
 */
#include "views/screens/LobbyItemController.h"

#include "network/INetworkService.h"
#include "network/data/FindRoomBody.h"
#include "services/OBStatic.h"
#include "services/PlayerService.h"
#include "services/SoundManager.h"
#include "services/SoundType.h"
#include "views/framework/ScreenManager.h"

#include <memory>

namespace Views::Screens
{

LobbyItemController::LobbyItemController(const ControllerServices& services)
    : _playerService(services.Player), _networkService(services.Network), _soundManager(services.Sound),
      _screenManager(services.Screens)
{
}

void LobbyItemController::ButtonClickHandler(int gameID)
{
    // Has to precede the request: GetMaxPoints below reads the target back, and would otherwise
    // give the one from an earlier choice.
    Services::OBStatic::SetMaxScore(gameID);
    _soundManager.PlaySFX(Views::Gameplay::SoundType::Button2);
    _screenManager.LobbyToGameplayTransition();
    _networkService.Send(std::make_shared<Network::Data::FindRoomBody>(
        Services::OBStatic::GetMaxPoints(), _playerService.IsGameWithDeclarations()));
}

} // namespace Views::Screens
