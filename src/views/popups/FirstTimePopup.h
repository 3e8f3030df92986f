#pragma once

#include "views/popups/FirstTimePopupController.h"
#include "views/popups/QuestionPopup.h"

#include <memory>

namespace Views::Popups
{

// The welcome after the first nickname, offering the rules (a second tap cannot queue them twice).
class FirstTimePopup : public QuestionPopup<FirstTimePopupController>
{
public:
    static constexpr const char* ViewName = "FirstTimePopup";

    FirstTimePopup(Views::ViewContext& context, std::unique_ptr<FirstTimePopupController> controller);

protected:
    void BindViews() override;

private:
    Platform::UI::Button* _showRulesButton = nullptr;
    Platform::UI::Button* _cancelRulesButton = nullptr;
    Platform::UI::Button* _exitButton = nullptr;
};

} // namespace Views::Popups
