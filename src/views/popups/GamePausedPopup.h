#pragma once

#include "views/popups/GamePausedPopupController.h"
#include "views/popups/QuestionPopup.h"

#include <memory>

namespace Views::Popups
{

// Shown by the table when the user comes back to a paused game: play on or leave.
class GamePausedPopup : public QuestionPopup<GamePausedPopupController>
{
public:
    static constexpr const char* ViewName = "GamePausedPopup";

    GamePausedPopup(Views::ViewContext& context, std::unique_ptr<GamePausedPopupController> controller);

protected:
    void BindViews() override;

private:
    Platform::UI::Button* _yesButton = nullptr;
    Platform::UI::Button* _noButton = nullptr;
    Platform::UI::Button* _closeButton = nullptr;
};

} // namespace Views::Popups
