/*
 * Decides when the lobby music plays and what the back key does, with the music volume acting as
 * the on/off switch.
 */
#include "views/screens/LobbyScreenController.h"

#include "services/SoundManager.h"
#include "views/framework/PanelManager.h"
#include "views/framework/PopupsManager.h"
#include "views/popups/ExitGamePopup.h"

namespace Views::Screens
{

LobbyScreenController::LobbyScreenController(const ControllerServices& services)
    : _soundManager(services.Sound), _panelManager(services.Panels), _popupsManager(services.Popups)
{
}

void LobbyScreenController::Initialize()
{
    if (_soundManager.BgMusicVolume() != 0.0)
    {
        _soundManager.PlayMusic();
    }
}

void LobbyScreenController::BackKeyHandler()
{
    // The order sets the priority: a queued popup wins over the user info panel, and the panel
    // over the exit question, so one key press has one effect at most.
    if (!_popupsManager.IsQueueEmpty())
    {
        return;
    }
    if (_panelManager.isUserInfoPanelShown())
    {
        _panelManager.HideUserInfoPanel();
        return;
    }
    _popupsManager.ShowPopup<Views::Popups::ExitGamePopup>({.Dim = true, .CloseOnTapOut = true});
}

void LobbyScreenController::FocusChangedHandler(bool hasFocus)
{
    // At zero volume neither branch runs, so regaining focus cannot start music that the user has
    // switched off.
    if (_soundManager.BgMusicVolume() <= 0.0)
    {
        return;
    }
    if (hasFocus)
    {
        _soundManager.PlayMusic();
    }
    else
    {
        _soundManager.StopMusic();
    }
}

} // namespace Views::Screens
