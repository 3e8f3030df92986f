#pragma once

#include "views/popups/TipsPanels.h"

namespace Platform::UI
{
class Node;
}

namespace Views
{
struct ViewContext;
}

namespace Views::Popups
{

// The pictures beside the rules and declarations pages: the cards a page talks about (the order
// of the trumps, a trick, a sequence, four Jacks, belote), drawn with the game's own card art.
class RulesIllustrations
{
public:
    // Fills the area (its rectangle, centred content) with the picture of that page.
    static void Build(Platform::UI::Node& area, const Views::ViewContext& context, TipsPanels panel,
                      int page);
};

} // namespace Views::Popups
