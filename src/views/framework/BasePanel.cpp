/*
 * Builds a view that is stretched as soon as it is constructed.
 */
#include "views/framework/BasePanel.h"

#include <utility>

namespace Views
{

BasePanel::BasePanel(ViewContext& context, std::string name) : BaseView(context, std::move(name))
{
    Stretch();
}

} // namespace Views
