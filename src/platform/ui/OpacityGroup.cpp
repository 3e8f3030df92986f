/*
 * Stores a group's alpha and its two switches, asking for a redraw only when a stored value really
 * changes.
 */
#include "platform/ui/OpacityGroup.h"

#include <algorithm>

namespace Platform::UI
{

OpacityGroup::OpacityGroup(std::string name) : Node(std::move(name))
{
}

void OpacityGroup::SetAlpha(float alpha)
{
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // Compared after clamping, so 1.5 on a group already at 1 changes nothing.
    if (alpha == _alpha)
    {
        return;
    }
    _alpha = alpha;
    Invalidate();
}

void OpacityGroup::SetInteractable(bool interactable)
{
    if (interactable == _interactable)
    {
        return;
    }
    _interactable = interactable;
    Invalidate();
}

void OpacityGroup::SetBlocksTouches(bool blocks)
{
    if (blocks == _blocksTouches)
    {
        return;
    }
    _blocksTouches = blocks;
    Invalidate();
}

} // namespace Platform::UI
