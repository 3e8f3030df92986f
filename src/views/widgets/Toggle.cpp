/*
 * Taps and callers share one setter, which stores the new value before raising it and ignores an
 * unchanged one.
 */
#include "views/widgets/Toggle.h"

#include <utility>

namespace Views::Widgets
{

Toggle::Toggle(std::string name) : Button(std::move(name))
{
    OnClick([this] { SetIsOn(!_isOn); });
}

void Toggle::SetIsOn(bool isOn)
{
    if (isOn == _isOn)
    {
        return;
    }
    _isOn = isOn;
    ValueChanged.Raise(_isOn);
}

} // namespace Views::Widgets
