#pragma once

#include "common/Event.h"
#include "platform/ui/Node.h"

#include <string>

namespace Platform
{
class SpriteRegistry;
class Tweens;
namespace UI
{
class Button;
class Picture;
} // namespace UI
} // namespace Platform

namespace Views::Widgets
{

// The sliding switch of the settings: a track with a green and a grey knob. On, the green knob
// shows at the right; off, the grey one at the left. Every change slides and cross-fades the two
// knobs over the transition. Sized 112 x 56 by default.
class AnimatedToggle : public Platform::UI::Node
{
public:
    static constexpr double TransitionDuration = 0.24;
    static constexpr float KnobTravel = 28.0f;

    AnimatedToggle(std::string name, const Platform::SpriteRegistry& sprites, Platform::Tweens& tweens);

    // The state, and the user's changes of it (a tap raises the new value).
    bool IsOn() const { return _isOn; }
    Common::Event<bool> OnValueChange;

    // Forces the state, with the animation; the owner's own choice, so nothing is raised.
    void Check();
    void Uncheck();

    // The tap area over the track; a switch inside a larger button lets touches through it.
    Platform::UI::Button& Button() const { return *_button; }
    Platform::UI::Picture& GreenKnob() const { return *_sliderGreen; }
    Platform::UI::Picture& GreyKnob() const { return *_sliderGray; }

private:
    void Tap();
    void SetState(bool isOn);
    void Animate(double duration);

    Platform::Tweens& _tweens;
    double _transitionDuration = TransitionDuration;
    Platform::UI::Picture* _track = nullptr;
    Platform::UI::Picture* _sliderGreen = nullptr;
    Platform::UI::Picture* _sliderGray = nullptr;
    Platform::UI::Button* _button = nullptr;
    bool _isOn = true;
};

} // namespace Views::Widgets
