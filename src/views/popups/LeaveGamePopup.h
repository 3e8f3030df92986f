#pragma once

#include "views/popups/LeaveGamePopupController.h"
#include "views/popups/QuestionPopup.h"

#include <memory>
#include <utility>

namespace Views::Popups
{

// Asked from the gameplay screen before the user walks away from the table.
// The popup "Popups/LeaveGamePopup", built from its description.
class LeaveGamePopup final : public QuestionPopup
{
public:
    static constexpr const char* ViewName = "LeaveGamePopup";

    LeaveGamePopup(Views::ViewContext& context, std::unique_ptr<LeaveGamePopupController> controller)
        : QuestionPopup(context, ViewName, std::move(controller))
    {
    }
};

} // namespace Views::Popups
