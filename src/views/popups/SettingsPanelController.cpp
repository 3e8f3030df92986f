/*
 * Passes the request to leave for the lobby straight to the screen manager, keeping no state of
 * its own.
 */
#include "views/popups/SettingsPanelController.h"

#include "views/framework/ScreenManager.h"

namespace Views::Popups
{

SettingsPanelController::SettingsPanelController(const ControllerServices& services)
    : _screenManager(services.Screens)
{
}

void SettingsPanelController::GoToLobby()
{
    _screenManager.GameplayToLobbyTransition();
}

} // namespace Views::Popups
