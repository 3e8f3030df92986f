#pragma once

namespace Views
{

// Where a panel sits; the game's panels need no choice yet, so there is no value.
enum class PanelOrientation
{
};

} // namespace Views
