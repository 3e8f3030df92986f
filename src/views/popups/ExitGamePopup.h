#pragma once

#include "views/popups/ExitGamePopupController.h"
#include "views/popups/QuestionPopup.h"

#include <memory>
#include <utility>

namespace Views::Popups
{

// Asked before the application closes (the back key in the lobby, the settings' exit button).
// The popup "Popups/ExitGamePopup", built from its description.
class ExitGamePopup final : public QuestionPopup
{
public:
    static constexpr const char* ViewName = "ExitGamePopup";

    ExitGamePopup(Views::ViewContext& context, std::unique_ptr<ExitGamePopupController> controller)
        : QuestionPopup(context, ViewName, std::move(controller))
    {
    }
};

} // namespace Views::Popups
