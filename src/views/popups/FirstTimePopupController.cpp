#include "views/popups/FirstTimePopupController.h"

#include "views/framework/PopupsManager.h"
#include "views/popups/RulesPopup.h"

namespace Views::Popups
{

FirstTimePopupController::FirstTimePopupController(const ControllerServices& services)
    : _popupsManager(services.Popups)
{
}

void FirstTimePopupController::ShowRules()
{
    // Closing first: the rules popup waits in the queue until this one has gone.
    _popupsManager.HidePopup();
    _popupsManager.ShowPopup<RulesPopup>({.Dim = true, .CloseOnTapOut = true});
}

void FirstTimePopupController::Close()
{
    _popupsManager.HidePopup();
}

} // namespace Views::Popups
