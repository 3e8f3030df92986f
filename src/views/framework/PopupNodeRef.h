#pragma once

#include "platform/ui/Node.h"
#include "platform/ui/NodeHandle.h"

#include <cstdint>

namespace Views
{

// The display node of a popup as the popups manager publishes it: a weak handle (null once the
// popup is destroyed) with an identity of its own, so that publishing another popup always
// notifies, even one that happens to reuse a freed node's memory.
struct PopupNodeRef
{
    std::uint64_t Serial = 0;
    Platform::UI::NodeHandle<Platform::UI::Node> Node;

    bool operator==(const PopupNodeRef& other) const { return Serial == other.Serial; }
};

} // namespace Views
