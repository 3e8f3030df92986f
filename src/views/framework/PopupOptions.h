#pragma once

namespace Views
{

// How a popup is shown: over a dimmer that darkens what is behind it, and whether a tap outside
// the popup closes it. Written at the call as ShowPopup<T>({.Dim = true, .CloseOnTapOut = true}).
struct PopupOptions
{
    bool Dim = true;
    bool CloseOnTapOut = true;
};

} // namespace Views
