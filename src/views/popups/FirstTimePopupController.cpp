#include "views/popups/FirstTimePopupController.h"

#include "services/SoundManager.h"
#include "views/framework/PopupsManager.h"
#include "views/popups/RulesPopup.h"

namespace Views::Popups
{

using Views::Gameplay::SoundType;

FirstTimePopupController::FirstTimePopupController(PopupsManager& popupsManager,
                                                   Services::SoundManager& soundManager)
    : _popupsManager(popupsManager), _soundManager(soundManager)
{
}

void FirstTimePopupController::ShowRules()
{
    _soundManager.PlaySFX(SoundType::Button2);
    // Closing first: the rules popup waits in the queue until this one has gone.
    _popupsManager.HidePopup();
    _popupsManager.ShowPopup<RulesPopup>(true, true);
}

void FirstTimePopupController::Close()
{
    _soundManager.PlaySFX(SoundType::Button2);
    _popupsManager.HidePopup();
}

} // namespace Views::Popups
