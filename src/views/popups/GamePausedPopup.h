#pragma once

#include "views/popups/GamePausedPopupController.h"
#include "views/popups/QuestionPopup.h"

#include <memory>
#include <utility>

namespace Views::Popups
{

// Shown by the table when the user comes back to a paused game: play on or leave.
// The popup "Popups/GamePausedPopup", built from its description.
class GamePausedPopup final : public QuestionPopup
{
public:
    static constexpr const char* ViewName = "GamePausedPopup";

    GamePausedPopup(Views::ViewContext& context, std::unique_ptr<GamePausedPopupController> controller)
        : QuestionPopup(context, ViewName, std::move(controller))
    {
    }
};

} // namespace Views::Popups
