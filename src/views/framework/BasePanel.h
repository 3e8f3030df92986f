#pragma once

#include "views/framework/BaseView.h"
#include "views/framework/PanelOrientation.h"

namespace Views
{

// A panel: a strip or sheet over the screen (the lobby's top panel, the user info panel). It is
// stretched over the canvas and lets touches through except where its own widgets catch them;
// its show and hide are its own (a slide, a fade, or nothing).
class BasePanel : public BaseView
{
public:
    BasePanel(ViewContext& context, std::string name);

    PanelOrientation Orientation() const { return _orientation; }

protected:
    PanelOrientation _orientation{};
};

} // namespace Views
