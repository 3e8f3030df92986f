#pragma once

namespace Views::Popups
{

// The two tabs of the rules popup.
enum class TipsPanels
{
    Rules = 0,
    Declarations = 1,
};

} // namespace Views::Popups
