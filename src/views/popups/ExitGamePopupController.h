#pragma once

#include "views/popups/QuestionPopupController.h"
#include "views/popups/QuestionPopupSpecs.h"

namespace Views::Popups
{

// The question asked before the application closes.
class ExitGamePopupController final : public QuestionPopupController
{
public:
    explicit ExitGamePopupController(const ControllerServices& services)
        : QuestionPopupController(services, QuestionPopupSpecs::ExitGame())
    {
    }
};

} // namespace Views::Popups
