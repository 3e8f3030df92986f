#pragma once

#include "views/popups/ContinueGamePopupController.h"
#include "views/popups/QuestionPopup.h"

#include <memory>

namespace Views::Popups
{

// Shown over the resumed game after the loading screen: continue it or leave it.
class ContinueGamePopup : public QuestionPopup<ContinueGamePopupController>
{
public:
    static constexpr const char* ViewName = "ContinueGamePopup";

    ContinueGamePopup(Views::ViewContext& context, std::unique_ptr<ContinueGamePopupController> controller);

protected:
    void BindViews() override;

private:
    Platform::UI::Button* _continueButton = nullptr;
    Platform::UI::Button* _noButton = nullptr;
    Platform::UI::Button* _closeButton = nullptr;
};

} // namespace Views::Popups
