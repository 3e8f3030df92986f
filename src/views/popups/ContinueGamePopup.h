#pragma once

#include "views/popups/ContinueGamePopupController.h"
#include "views/popups/QuestionPopup.h"

#include <memory>
#include <utility>

namespace Views::Popups
{

// Shown over the resumed game after the loading screen: continue it or leave it.
// The popup "Popups/ContinueGamePopup", built from its description.
class ContinueGamePopup final : public QuestionPopup
{
public:
    static constexpr const char* ViewName = "ContinueGamePopup";

    ContinueGamePopup(Views::ViewContext& context, std::unique_ptr<ContinueGamePopupController> controller)
        : QuestionPopup(context, ViewName, std::move(controller))
    {
    }
};

} // namespace Views::Popups
