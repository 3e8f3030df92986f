/*
 * Gives the end-of-game popup its data and carries out its choices through the table's and the
 * app's services. It keeps only references, so those services must outlive it. Reading the result
 * has an audible side effect, while the win is counted by a separate call that the popup makes.
 */
#include "views/gameplay/GameResultPopupController.h"

#include "localization/LocalizationController.h"
#include "network/INetworkService.h"
#include "network/data/FindRoomBody.h"
#include "services/OBStatic.h"
#include "services/PlayerService.h"
#include "services/SoundManager.h"
#include "views/framework/ControllerServices.h"
#include "views/framework/ScreenManager.h"
#include "views/gameplay/GameplayPopupsManager.h"
#include "views/gameplay/TableServices.h"

#include <memory>

namespace Views::Gameplay
{

GameResultPopupController::GameResultPopupController(const TableServices& services)
    : _network(services.App.Network), _room(services.Room), _player(services.App.Player),
      _screens(services.App.Screens), _popups(services.Popups), _sound(services.App.Sound),
      _localization(services.App.Localization)
{
}

const Services::RoomService::GameEndResult& GameResultPopupController::GetGameResults() const
{
    const auto& result = _room.GetGameEndResults();
    // With no result stored, no sound is played and the caller gets the empty result to test for
    // itself.
    if (result)
    {
        // A tie sounds like a loss, although it shows as a win.
        _sound.PlaySFX(result->eastWestPoints >= result->southNorthPoints ? SoundType::Lose : SoundType::Win);
    }
    return result;
}

std::string GameResultPopupController::GetLocalizedText(const std::string& key) const
{
    return _localization.GetLocalizedTextByKey(key);
}

void GameResultPopupController::PlaySwipeSound()
{
    _sound.PlaySFX(SoundType::Swipe);
}

void GameResultPopupController::AddWonCount()
{
    _player.AddWonCount();
}

void GameResultPopupController::ReplayGame()
{
    _sound.PlaySFX(SoundType::Button2);
    // The request goes out right after the popup is told to hide, without waiting for the fade to
    // end. It reuses the current target and the player's declarations setting.
    _popups.HidePopup();
    _network.Send(std::make_shared<Network::Data::FindRoomBody>(Services::OBStatic::GetMaxPoints(),
                                                                _player.IsGameWithDeclarations()));
}

void GameResultPopupController::LeaveGame()
{
    _sound.PlaySFX(SoundType::Button2);
    _screens.GameplayToLobbyTransition();
}

} // namespace Views::Gameplay
