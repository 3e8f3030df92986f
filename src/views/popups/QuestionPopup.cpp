/*
 * Shows a question description as a card and routes its taps to the controller. The constructor
 * builds the card, OnInitialize starts the controller and then wires the buttons, and each tap
 * hands over a button name.
 */
#include "views/popups/QuestionPopup.h"

#include "platform/ui/Button.h"

#include <utility>

namespace Views::Popups
{

// _controller is declared before _card and so is initialised first; the card is built from its
// description, so the member order must stay.
QuestionPopup::QuestionPopup(Views::ViewContext& context, std::string name,
                             std::unique_ptr<QuestionPopupController> controller)
    : BasePopup(context, std::move(name)), _controller(std::move(controller)),
      _card(PopupParts::AddMessageCard(*this, context, _controller->Spec().Card))
{
    _bindViews.AddAction([this] { BindViews(); });
}

Views::ViewTask QuestionPopup::show(Callback beforeShow, Callback afterShow)
{
    return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::Start);
}

Views::ViewTask QuestionPopup::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide));
}

void QuestionPopup::OnInitialize(const Views::IViewDataContainer*)
{
    _controller->Initialize();
    _bindViews.Invoke().Dispose();
}

void QuestionPopup::OnDeInitialize()
{
    _controller->DeInitialize();
}

void QuestionPopup::BindViews()
{
    const PopupParts::MessageCardSpec& card = _controller->Spec().Card;
    Answer(*_card.Close, card.CloseName);
    Answer(*_card.First, card.First.Name);
    Answer(*_card.Second, card.Second.Name);
}

void QuestionPopup::Answer(Platform::UI::Button& button, const std::string& buttonName)
{
    // The name is captured by value, so the handler does not depend on the string passed in.
    button.OnClick(
        [this, buttonName]
        {
            DisableButtons({_card.Close, _card.First, _card.Second});
            _controller->Answer(buttonName);
        });
}

} // namespace Views::Popups
