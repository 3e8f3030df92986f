#pragma once

#include "views/framework/BaseView.h"

#include <initializer_list>

namespace Platform::UI
{
class Button;
}

namespace Views
{

// A popup: a modal card over the dimmed screen, made by the popups manager from "Popups/" + its
// class name and destroyed once hidden. It is stretched over the canvas with its card inside; it
// starts transparent and ignoring touches, so that a popup waiting in the queue is neither seen
// nor tapped. Its show usually is FadeIn(duration, ..., TouchesFrom::Start) and its hide
// FadeOut(duration, ...).
class BasePopup : public BaseView
{
public:
    BasePopup(ViewContext& context, std::string name);

protected:
    // Makes the buttons non-tappable, so that a second tap while the popup hides does nothing.
    static void DisableButtons(std::initializer_list<Platform::UI::Button*> buttons);
};

} // namespace Views
