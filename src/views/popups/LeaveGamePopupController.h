#pragma once

#include "views/popups/QuestionPopupController.h"
#include "views/popups/QuestionPopupSpecs.h"

namespace Views::Popups
{

// The question asked before the user walks away from the table. While it is asked the game
// counts as paused.
class LeaveGamePopupController final : public QuestionPopupController
{
public:
    explicit LeaveGamePopupController(const ControllerServices& services)
        : QuestionPopupController(services, QuestionPopupSpecs::LeaveGame())
    {
    }
};

} // namespace Views::Popups
