#pragma once

#include "common/Event.h"
#include "platform/ui/Button.h"

#include <string>

namespace Views::Widgets
{

// A button that stays on or off: each tap flips it and raises the new value.
class Toggle : public Platform::UI::Button
{
public:
    explicit Toggle(std::string name = {});

    bool IsOn() const { return _isOn; }
    // Sets the state; a change raises ValueChanged as a tap would.
    void SetIsOn(bool isOn);

    Common::Event<bool> ValueChanged;

private:
    bool _isOn = false;
};

} // namespace Views::Widgets
