/*
 * Carries out the two answers to the exit question: staying hides the popup, quitting calls the
 * application's quit callback.
 */
#include "views/popups/ExitGamePopupController.h"

#include "services/SoundManager.h"
#include "views/framework/PopupsManager.h"

#include <utility>

namespace Views::Popups
{

using Views::Gameplay::SoundType;

ExitGamePopupController::ExitGamePopupController(const ControllerServices& services)
    : _popupsManager(services.Popups), _soundManager(services.Sound),
      _quitApplication(services.QuitApplication)
{
}

void ExitGamePopupController::QuitGame()
{
    _soundManager.PlaySFX(SoundType::Button2);
    // The callback may be unset; the tap then only makes its sound and the popup stays open.
    if (_quitApplication)
    {
        _quitApplication();
    }
}

void ExitGamePopupController::StayInGame()
{
    _soundManager.PlaySFX(SoundType::Button2);
    _popupsManager.HidePopup();
}

} // namespace Views::Popups
