#include "views/popups/SettingsPanelController.h"

#include "views/framework/ScreenManager.h"

namespace Views::Popups
{

SettingsPanelController::SettingsPanelController(ScreenManager& screenManager) : _screenManager(screenManager)
{
}

void SettingsPanelController::GoToLobby()
{
    _screenManager.GameplayToLobbyTransition();
}

} // namespace Views::Popups
