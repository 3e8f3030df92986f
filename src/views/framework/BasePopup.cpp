/*
 * Builds popups stretched, fully transparent and not blocking touches, so that one does not show
 * or catch input until that is changed, and disables groups of buttons.
 */
#include "views/framework/BasePopup.h"

#include "platform/ui/Button.h"

#include <utility>

namespace Views
{

BasePopup::BasePopup(ViewContext& context, std::string name) : BaseView(context, std::move(name))
{
    Stretch();
    SetAlpha(0.0f);
    SetBlocksTouches(false);
}

void BasePopup::DisableButtons(std::initializer_list<Platform::UI::Button*> buttons)
{
    for (Platform::UI::Button* button : buttons)
    {
        // Null entries are skipped, so a caller may list buttons it does not have.
        if (button)
        {
            button->SetInteractable(false);
        }
    }
}

} // namespace Views
