/*
 * Scrolls a content row sideways under a clipping viewport, keeping one normalized position that
 * ChildOffset turns into a shift of the children; drags and wheel notches are divided by the
 * scroll range and go through SetHorizontalPosition, which clamps them and asks for a redraw.
 */
#include "platform/ui/ScrollStrip.h"

#include <algorithm>

namespace Platform::UI
{

ScrollStrip::ScrollStrip(std::string name) : Node(std::move(name))
{
    SetCatchesTouches(true);
    _content = Add<Node>("Content");
    _content->SetAnchorMin({0.0f, 0.0f});
    _content->SetAnchorMax({0.0f, 1.0f});
    _content->SetPivot({0.0f, 0.0f});
    _content->SetSizeDelta({0.0f, 0.0f});
}

void ScrollStrip::SetContentWidth(float width)
{
    _content->SetSizeDelta({std::max(0.0f, width), 0.0f});
}

void ScrollStrip::SetHorizontalPosition(float position)
{
    position = std::clamp(position, 0.0f, 1.0f);
    if (position == _position)
    {
        return;
    }
    _position = position;
    Invalidate();
}

float ScrollStrip::ScrollRange() const
{
    return std::max(0.0f, ContentWidth() - Size().X);
}

Vec2 ScrollStrip::ChildOffset() const
{
    // With a viewport 300 wide over content 500 wide the range is 200, so position 0.5 shifts the
    // children by -100.
    return {-_position * ScrollRange(), 0.0f};
}

void ScrollStrip::OnDrag(Vec2 delta)
{
    const float range = ScrollRange();
    if (range > 0.0f)
    {
        SetHorizontalPosition(_position - delta.X / range);
    }
}

void ScrollStrip::OnWheel(float amount)
{
    const float range = ScrollRange();
    if (range > 0.0f)
    {
        // One notch of the wheel moves the strip by about a fifth of its width.
        SetHorizontalPosition(_position - amount * Size().X * 0.2f / range);
    }
}

} // namespace Platform::UI
