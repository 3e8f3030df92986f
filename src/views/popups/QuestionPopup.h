#pragma once

#include "common/SelfDestructiveEvent.h"
#include "platform/ui/Button.h"
#include "views/framework/BasePopup.h"
#include "views/popups/PopupParts.h"

#include <memory>
#include <string>
#include <utility>

namespace Views::Popups
{

// The shape the question popups share (continue, leave, paused, exit, first time): a card with
// a badge, a title, a message, a close button and two answers, faded in and out. Every answer
// first switches all three buttons off, so that a second tap while the popup fades does nothing.
// A popup names its buttons after its own fields and binds them to its controller's answers.
template <typename TController> class QuestionPopup : public Views::BasePopup
{
public:
    QuestionPopup(Views::ViewContext& context, std::string name, std::unique_ptr<TController> controller,
                  const PopupParts::MessageCardSpec& spec)
        : BasePopup(context, std::move(name)), _controller(std::move(controller)),
          _card(PopupParts::AddMessageCard(*this, context, spec))
    {
        _bindViews.AddAction([this] { BindViews(); });
    }

protected:
    // Fades in taking taps at once, and out ignoring them.
    Views::ViewTask show(Callback beforeShow, Callback afterShow) override
    {
        return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::Start);
    }
    Views::ViewTask hide(Callback beforeHide, Callback afterHide) override
    {
        return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide));
    }
    void OnInitialize(const Views::IViewDataContainer*) override
    {
        _controller->Initialize();
        _bindViews.Invoke().Dispose();
    }
    void OnDeInitialize() override { _controller->DeInitialize(); }

    // The buttons' bindings, made once, at the first initialisation.
    virtual void BindViews() = 0;
    // A tap on the button switches every button off, then gives the controller's answer.
    void Answer(Platform::UI::Button& button, void (TController::*answer)())
    {
        button.OnClick(
            [this, answer]
            {
                DisableButtons({_card.Close, _card.First, _card.Second});
                ((*_controller).*answer)();
            });
    }

    const PopupParts::MessageCard& Card() const { return _card; }

private:
    std::unique_ptr<TController> _controller;
    PopupParts::MessageCard _card;
    Common::SelfDestructiveEvent<> _bindViews;
    double _showHideDuration = 0.4;
};

} // namespace Views::Popups
