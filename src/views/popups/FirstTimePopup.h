#pragma once

#include "common/SelfDestructiveEvent.h"
#include "views/framework/BasePopup.h"
#include "views/popups/FirstTimePopupController.h"

#include <memory>

namespace Platform::UI
{
class Button;
}

namespace Views::Popups
{

// The welcome after the first nickname, offering the rules.
class FirstTimePopup : public Views::BasePopup
{
public:
    static constexpr const char* ViewName = "FirstTimePopup";

    FirstTimePopup(Views::ViewContext& context, std::unique_ptr<FirstTimePopupController> controller);

protected:
    // Fades in taking taps at once, and out ignoring them.
    Views::ViewTask show(Callback beforeShow, Callback afterShow) override;
    Views::ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const Views::IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    void BindViews();
    // Every button first switches all of them off, so a second tap cannot queue the rules twice.
    void DisableAllButtons();

    std::unique_ptr<FirstTimePopupController> _controller;
    Common::SelfDestructiveEvent<> _bindViews;
    Platform::UI::Button* _showRulesButton = nullptr;
    Platform::UI::Button* _cancelRulesButton = nullptr;
    Platform::UI::Button* _exitButton = nullptr;
    double _showHideDuration = 0.4;
};

} // namespace Views::Popups
