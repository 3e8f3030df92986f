#pragma once

namespace Platform::UI
{
class TemplateRegistry;
}

namespace Views
{
struct ViewContext;
}

namespace Views::Gameplay
{

struct TableServices;

// Registers the table's popups at "Popups/" + their class name (the two bidding popups and the
// round and game results), each made with a new controller over the table's services. A new
// table registers them again for itself; the services must outlive every popup made from them,
// which holds because only the table's own popup manager shows them.
void RegisterTablePopupTemplates(Platform::UI::TemplateRegistry& templates, Views::ViewContext& context,
                                 const TableServices& services);

} // namespace Views::Gameplay
