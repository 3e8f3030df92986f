#pragma once

#include "common/SelfDestructiveEvent.h"
#include "views/framework/BasePopup.h"
#include "views/popups/LeaveGamePopupController.h"

#include <memory>

namespace Platform::UI
{
class Button;
}

namespace Views::Popups
{

// Asked from the gameplay screen before the user walks away from the table.
class LeaveGamePopup : public Views::BasePopup
{
public:
    static constexpr const char* ViewName = "LeaveGamePopup";

    LeaveGamePopup(Views::ViewContext& context, std::unique_ptr<LeaveGamePopupController> controller);

protected:
    // Fades in taking taps at once, and out ignoring them.
    Views::ViewTask show(Callback beforeShow, Callback afterShow) override;
    Views::ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const Views::IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    void BindViews();
    // Every answer first switches all of them off, so a second tap while the popup fades does nothing.
    void DisableAllButtons();

    std::unique_ptr<LeaveGamePopupController> _controller;
    Common::SelfDestructiveEvent<> _bindViews;
    Platform::UI::Button* _yesButton = nullptr;
    Platform::UI::Button* _noButton = nullptr;
    Platform::UI::Button* _closeButton = nullptr;
    double _showHideDuration = 0.4;
};

} // namespace Views::Popups
