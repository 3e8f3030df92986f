#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Vec2.h"
#include "platform/loop/Lifetime.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform
{

namespace UI
{
class Node;
class Picture;
class Label;
class OpacityGroup;
class ScrollStrip;
} // namespace UI

// A shake: the node swings about its anchored position, the swings fading out linearly.
struct PunchSettings
{
    Vec2 Strength{20.0f, 0.0f}; // the first swing's reach, in units
    double Duration = 1.2;
    float Vibrato = 25.0f;   // swings a second
    float Elasticity = 1.0f; // how far each swing goes back past the start (1: as far as forward)
};

// Which way a rotation tween turns.
enum class RotationPath
{
    Shortest, // the shorter way round (a turn from 180 to -90 goes through 270)
    Direct,   // straight through the numbers
};

// Tweens of node properties, advanced from the frame time. Each starts from the property's value
// when created, runs for its duration with its easing (out-quad unless set) and belongs to its
// target: destroying the target ends it without a callback. A duration of 0 sets the end value
// at once; its completion callback runs on the next advance.
class Tweens
{
public:
    // Position: the pivot's canvas position, the anchored position, or one of its axes.
    TweenHandle Move(UI::Node& node, Vec2 worldPosition, double duration);
    TweenHandle AnchorMove(UI::Node& node, Vec2 anchoredPosition, double duration);
    TweenHandle AnchorMoveX(UI::Node& node, float x, double duration);
    TweenHandle AnchorMoveY(UI::Node& node, float y, double duration);
    TweenHandle Punch(UI::Node& node, const PunchSettings& punch);

    // Shape.
    TweenHandle Rotate(UI::Node& node, float degrees, double duration,
                       RotationPath path = RotationPath::Shortest);
    TweenHandle Scale(UI::Node& node, Vec2 scale, double duration);
    TweenHandle Scale(UI::Node& node, float scale, double duration)
    {
        return Scale(node, Vec2{scale, scale}, duration);
    }
    TweenHandle Size(UI::Node& node, Vec2 size, double duration);

    // Look.
    TweenHandle Fade(UI::OpacityGroup& group, float alpha, double duration);
    TweenHandle Fade(UI::Picture& picture, float alpha, double duration);
    TweenHandle Fade(UI::Label& label, float alpha, double duration);
    TweenHandle Tint(UI::Picture& picture, Color color, double duration);
    TweenHandle Tint(UI::Label& label, Color color, double duration);
    TweenHandle Fill(UI::Picture& picture, float amount, double duration);
    TweenHandle Scroll(UI::ScrollStrip& strip, float position, double duration);

    // Any number (a counter on a label): apply receives the current value every frame.
    TweenHandle Value(const Lifetime& owner, float from, float to, double duration,
                      std::function<void(float)> apply);

    // Stops every tween of that target.
    void Kill(const UI::Node& target, TweenKill how = TweenKill::Stop);
    void KillAll();

    // The frame loop's side.
    void BeginFrame(double now) { _now = std::max(_now, now); }
    void Advance(double now);
    bool HasActive() const;
    std::size_t ActiveCount() const;

private:
    TweenHandle Start(const void* target, const Lifetime& owner, double duration,
                      std::function<void(float)> apply, Ease ease = Ease::OutQuad);

    std::vector<std::shared_ptr<TweenState>> _tweens;
    double _now = 0.0;
};

} // namespace Platform
