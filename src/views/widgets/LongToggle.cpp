/*
 * Ties a toggle to a background picture: each change of the toggle recolours the background and
 * locks the toggle while it is on.
 */
#include "views/widgets/LongToggle.h"

#include "platform/ui/Picture.h"
#include "views/widgets/Toggle.h"

#include <utility>

namespace Views::Widgets
{

LongToggle::LongToggle(std::string name, const Colors& colors)
    : Node(std::move(name)), _activeColor(colors.Active), _unactiveColor(colors.Unactive)
{
    _backgroundImage = Add<Platform::UI::Picture>("_backgroundImage");
    _backgroundImage->Stretch();
    _toggle = Add<Widgets::Toggle>("_toggle");
    _toggle->Stretch();
    _toggle->SetColor(Platform::Color::Clear());
    _toggle->SetLook(Platform::UI::ButtonState::Pressed,
                     {nullptr, Platform::Color::Black().WithAlpha(0.12f)});
    // The chosen option is the disabled one, so this look is clear to leave its background colour
    // untouched.
    _toggle->SetLook(Platform::UI::ButtonState::Disabled, {nullptr, Platform::Color::Clear()});
    _onValueChanged = _toggle->ValueChanged.Subscribe([this](bool isOn) { Follow(isOn); });
    // The subscription reports changes, so the starting state is applied by hand.
    Follow(_toggle->IsOn());
}

void LongToggle::Follow(bool isOn)
{
    _toggle->SetInteractable(!isOn);
    _backgroundImage->SetColor(isOn ? _activeColor : _unactiveColor);
}

} // namespace Views::Widgets
