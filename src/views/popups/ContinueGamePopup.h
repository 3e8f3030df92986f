#pragma once

#include "common/SelfDestructiveEvent.h"
#include "views/framework/BasePopup.h"
#include "views/popups/ContinueGamePopupController.h"

#include <memory>

namespace Platform::UI
{
class Button;
}

namespace Views::Popups
{

// Shown over the resumed game after the loading screen: continue it or leave it.
class ContinueGamePopup : public Views::BasePopup
{
public:
    static constexpr const char* ViewName = "ContinueGamePopup";

    ContinueGamePopup(Views::ViewContext& context, std::unique_ptr<ContinueGamePopupController> controller);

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

    std::unique_ptr<ContinueGamePopupController> _controller;
    Common::SelfDestructiveEvent<> _bindViews;
    Platform::UI::Button* _continueButton = nullptr;
    Platform::UI::Button* _noButton = nullptr;
    Platform::UI::Button* _closeButton = nullptr;
    double _showHideDuration = 0.4;
};

} // namespace Views::Popups
