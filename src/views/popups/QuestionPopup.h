#pragma once

#include "common/SelfDestructiveEvent.h"
#include "views/framework/BasePopup.h"
#include "views/popups/PopupParts.h"
#include "views/popups/QuestionPopupController.h"

#include <memory>
#include <string>

namespace Views::Popups
{

// Every question popup (continue, leave, paused, exit, first time), built from its description:
// a card with a badge, a title, a message, a close button and two answers, faded in and out.
// Its buttons carry the names the description gives them; every answer first switches all three
// buttons off, so that a second tap while the popup fades does nothing, then gives the
// controller that button's answer.
class QuestionPopup : public Views::BasePopup
{
public:
    QuestionPopup(Views::ViewContext& context, std::string name,
                  std::unique_ptr<QuestionPopupController> controller);

    // The close button and the two answers, for tests.
    const PopupParts::MessageCard& Card() const { return _card; }

protected:
    // Fades in taking taps at once, and out ignoring them.
    Views::ViewTask show(Callback beforeShow, Callback afterShow) override;
    Views::ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const Views::IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    void BindViews();
    void Answer(Platform::UI::Button& button, const std::string& buttonName);

    std::unique_ptr<QuestionPopupController> _controller;
    PopupParts::MessageCard _card;
    Common::SelfDestructiveEvent<> _bindViews;
    double _showHideDuration = 0.4;
};

} // namespace Views::Popups
