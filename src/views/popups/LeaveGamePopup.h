#pragma once

#include "views/popups/LeaveGamePopupController.h"
#include "views/popups/QuestionPopup.h"

#include <memory>

namespace Views::Popups
{

// Asked from the gameplay screen before the user walks away from the table.
class LeaveGamePopup : public QuestionPopup<LeaveGamePopupController>
{
public:
    static constexpr const char* ViewName = "LeaveGamePopup";

    LeaveGamePopup(Views::ViewContext& context, std::unique_ptr<LeaveGamePopupController> controller);

protected:
    void BindViews() override;

private:
    Platform::UI::Button* _yesButton = nullptr;
    Platform::UI::Button* _noButton = nullptr;
    Platform::UI::Button* _closeButton = nullptr;
};

} // namespace Views::Popups
