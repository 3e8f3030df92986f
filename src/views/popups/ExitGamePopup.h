#pragma once

#include "views/popups/ExitGamePopupController.h"
#include "views/popups/QuestionPopup.h"

#include <memory>

namespace Views::Popups
{

// Asked before the application closes (the back key in the lobby, the settings' exit button).
class ExitGamePopup : public QuestionPopup<ExitGamePopupController>
{
public:
    static constexpr const char* ViewName = "ExitGamePopup";

    ExitGamePopup(Views::ViewContext& context, std::unique_ptr<ExitGamePopupController> controller);

protected:
    void BindViews() override;

private:
    Platform::UI::Button* _yesButton = nullptr;
    Platform::UI::Button* _noButton = nullptr;
    Platform::UI::Button* _exitButton = nullptr;
};

} // namespace Views::Popups
