#pragma once

#include "common/SelfDestructiveEvent.h"
#include "views/framework/BasePopup.h"
#include "views/popups/ExitGamePopupController.h"

#include <memory>

namespace Platform::UI
{
class Button;
}

namespace Views::Popups
{

// Asked before the application closes (the back key in the lobby, the settings' exit button).
class ExitGamePopup : public Views::BasePopup
{
public:
    static constexpr const char* ViewName = "ExitGamePopup";

    ExitGamePopup(Views::ViewContext& context, std::unique_ptr<ExitGamePopupController> controller);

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

    std::unique_ptr<ExitGamePopupController> _controller;
    Common::SelfDestructiveEvent<> _bindViews;
    Platform::UI::Button* _yesButton = nullptr;
    Platform::UI::Button* _noButton = nullptr;
    Platform::UI::Button* _exitButton = nullptr;
    double _showHideDuration = 0.4;
};

} // namespace Views::Popups
