/*
 * Builds a switch from a track, two overlaid knobs and a transparent button, and animates it
 * between its two states. A tap and the owner's Check or Uncheck meet in SetState, which stores
 * the state and starts the tweens; the tap alone also raises OnValueChange. An owner can therefore
 * set the state from inside a handler without setting off another event.
 */
#include "views/widgets/AnimatedToggle.h"

#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"

#include <utility>

namespace Views::Widgets
{

namespace Art = Platform::Art::ArtNames;

namespace
{
// In the 56 high track this leaves 6 units above and below the knob.
constexpr float KnobSize = 44.0f;

Platform::UI::Picture* AddKnob(Platform::UI::Node& parent, const char* name,
                               const Platform::SpriteRegistry& sprites, std::string_view sprite)
{
    auto* knob = parent.Add<Platform::UI::Picture>(name);
    knob->Place({0.5f, 0.5f}, {AnimatedToggle::KnobTravel, 0.0f}, {KnobSize, KnobSize});
    knob->SetSprite(sprites.Find(std::string(sprite)));
    return knob;
}
} // namespace

AnimatedToggle::AnimatedToggle(std::string name, const Platform::SpriteRegistry& sprites,
                               Platform::Tweens& tweens)
    : Node(std::move(name)), _tweens(tweens)
{
    SetSizeDelta({112.0f, 56.0f});
    _track = Add<Platform::UI::Picture>("_track");
    _track->Stretch();
    _track->SetSprite(sprites.Find(std::string(Art::ToggleTrack)));
    if (!_track->GetSprite())
    {
        // Without the track's sprite a plain dark colour stands in for it.
        _track->SetColor(Platform::Color::Hex(0x0A1811));
    }
    _sliderGray = AddKnob(*this, "_sliderGray", sprites, Art::ToggleKnobGrey);
    _sliderGreen = AddKnob(*this, "_sliderGreen", sprites, Art::ToggleKnobGreen);
    // Added after the knobs and stretched over the whole switch; its normal, pressed and disabled
    // looks are clear, so it serves purely as a tap area.
    _button = Add<Platform::UI::Button>("_button");
    _button->Stretch();
    _button->SetColor(Platform::Color::Clear());
    _button->SetLook(Platform::UI::ButtonState::Pressed, {nullptr, Platform::Color::Clear()});
    _button->SetLook(Platform::UI::ButtonState::Disabled, {nullptr, Platform::Color::Clear()});
    _button->OnClick([this] { Tap(); });
    // Zero duration puts the knobs in their starting state without a visible slide.
    Animate(0.0);
}

void AnimatedToggle::Check()
{
    SetState(true);
}

void AnimatedToggle::Uncheck()
{
    SetState(false);
}

void AnimatedToggle::Tap()
{
    SetState(!_isOn);
    // Raised after the state is stored, so a handler that asks IsOn gets the new value.
    OnValueChange.Raise(_isOn);
}

void AnimatedToggle::SetState(bool isOn)
{
    _isOn = isOn;
    Animate(_transitionDuration);
}

void AnimatedToggle::Animate(double duration)
{
    // The knobs travel together; the one that matches the state fades in on the way.
    const float x = _isOn ? KnobTravel : -KnobTravel;
    for (Platform::UI::Picture* knob : {_sliderGreen, _sliderGray})
    {
        // Ends a transition still running, so quick taps don't leave two tweens pulling one knob.
        // The fades start after this loop, or the Kill would end them too.
        _tweens.Kill(*knob);
        _tweens.AnchorMoveX(*knob, x, duration);
    }
    _tweens.Fade(*_sliderGreen, _isOn ? 1.0f : 0.0f, duration);
    _tweens.Fade(*_sliderGray, _isOn ? 0.0f : 1.0f, duration);
}

} // namespace Views::Widgets
