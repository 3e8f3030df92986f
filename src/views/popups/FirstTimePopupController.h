#pragma once

#include "views/popups/QuestionPopupController.h"
#include "views/popups/QuestionPopupSpecs.h"

namespace Views::Popups
{

// The welcome after the first nickname: read the rules now, or later. Its buttons make no sound.
class FirstTimePopupController final : public QuestionPopupController
{
public:
    explicit FirstTimePopupController(const ControllerServices& services)
        : QuestionPopupController(services, QuestionPopupSpecs::FirstTime())
    {
    }
};

} // namespace Views::Popups
