#pragma once

#include "common/Subscription.h"
#include "platform/graphics/Color.h"
#include "platform/ui/Node.h"

#include <string>

namespace Platform::UI
{
class Picture;
}

namespace Views::Widgets
{

class Toggle;

// One option of a choice (a wide tab or row): its background shows whether it is the chosen
// one, and a chosen option cannot be un-chosen by tapping it again, only by choosing another.
class LongToggle : public Platform::UI::Node
{
public:
    struct Colors
    {
        Platform::Color Active = Platform::Color::Hex(0xE7B549);
        Platform::Color Unactive = Platform::Color::Hex(0x34495E);
    };

    LongToggle(std::string name, const Colors& colors);

    // The option's toggle (put a caption on it; set it on to choose the option) and background.
    Widgets::Toggle& Toggle() const { return *_toggle; }
    Platform::UI::Picture& Background() const { return *_backgroundImage; }

private:
    void Follow(bool isOn);

    Widgets::Toggle* _toggle = nullptr;
    Platform::UI::Picture* _backgroundImage = nullptr;
    Platform::Color _activeColor;
    Platform::Color _unactiveColor;
    Common::Subscription _onValueChanged;
};

} // namespace Views::Widgets
