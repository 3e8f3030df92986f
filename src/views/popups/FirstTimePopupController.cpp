#include "views/popups/FirstTimePopupController.h"

#include "views/framework/PopupsManager.h"
#include "views/popups/RulesPopup.h"

namespace Views::Popups
{

FirstTimePopupController::FirstTimePopupController(PopupsManager& popupsManager)
    : _popupsManager(popupsManager)
{
}

void FirstTimePopupController::ShowRules()
{
    // Closing first: the rules popup waits in the queue until this one has gone.
    _popupsManager.HidePopup();
    _popupsManager.ShowPopup<RulesPopup>(true, true);
}

void FirstTimePopupController::Close()
{
    _popupsManager.HidePopup();
}

} // namespace Views::Popups
