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

} // namespace Views
