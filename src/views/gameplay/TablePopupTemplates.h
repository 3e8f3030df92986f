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
// round and game results), each made with a new controller over the table's services. Each table
// registers them in a registry of its own, which its popup manager makes its popups from, so a
// popup always works with the services of the table it is shown on.
void RegisterTablePopupTemplates(Platform::UI::TemplateRegistry& templates, Views::ViewContext& context,
                                 const TableServices& services);

} // namespace Views::Gameplay
