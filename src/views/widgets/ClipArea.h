#pragma once

#include "platform/ui/Node.h"

#include <string>

namespace Views::Widgets
{

// A window onto its children: what lies outside its rectangle is neither drawn nor tapped (the
// page strip of the rules popup slides behind one).
class ClipArea : public Platform::UI::Node
{
public:
    explicit ClipArea(std::string name = {}) : Node(std::move(name)) {}

protected:
    bool ClipsChildren() const override { return true; }
};

} // namespace Views::Widgets
