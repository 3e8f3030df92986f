#pragma once

#include "views/popups/FirstTimePopupController.h"
#include "views/popups/QuestionPopup.h"

#include <memory>
#include <utility>

namespace Views::Popups
{

// The welcome after the first nickname, offering the rules (a second tap cannot queue them twice).
// The popup "Popups/FirstTimePopup", built from its description.
class FirstTimePopup final : public QuestionPopup
{
public:
    static constexpr const char* ViewName = "FirstTimePopup";

    FirstTimePopup(Views::ViewContext& context, std::unique_ptr<FirstTimePopupController> controller)
        : QuestionPopup(context, ViewName, std::move(controller))
    {
    }
};

} // namespace Views::Popups
