/*
 * Sets up a screen that starts hidden from sight and touch, with one stretched child for its
 * widgets. To tell whether it is in front, it combines its own touch state with a scan of the
 * later siblings in its layer.
 */
#include "views/framework/BaseScreen.h"

#include <utility>

namespace Views
{

BaseScreen::BaseScreen(ViewContext& context, std::string name) : BaseView(context, std::move(name))
{
    Stretch();
    SetAlpha(0.0f);
    SetBlocksTouches(false);
    // Unnamed, so that the widget dump's paths go straight from the screen to its widgets.
    _content = Add<Platform::UI::Node>();
    _content->Stretch();
}

bool BaseScreen::IsFrontScreen() const
{
    if (!IsTouchInputEnabled())
    {
        return false;
    }
    const Platform::UI::Node* layer = Parent();
    if (!layer)
    {
        return true;
    }
    const auto& screens = layer->Children();
    // Later siblings are drawn on top: at index 1 of three, only index 2 can cover this screen.
    for (std::size_t index = SiblingIndex() + 1; index < screens.size(); ++index)
    {
        const auto* over = dynamic_cast<const BaseScreen*>(screens[index].get());
        if (over && over->IsVisible() && !over->IsDestroyed())
        {
            return false;
        }
    }
    return true;
}

} // namespace Views
