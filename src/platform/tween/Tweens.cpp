/*
 * Creates tweens and advances them with the frame time. Each creating method reads the property's
 * present value, wraps the change in a closure over eased progress and hands it to Start, which
 * adds a shared state to the list. Advance computes each tween's progress, applies it or finishes
 * the tween, then drops the inactive ones. Ended tweens can stay listed until then, so code
 * walking the list tests IsActive.
 */
#include "platform/tween/Tweens.h"

#include "platform/tween/TweenState.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollStrip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform
{

// Defined in TweenHandle.cpp and declared in no header, so both signatures must be changed
// together.
void FinishTween(TweenState& state, bool callBack);

namespace
{
// The end of a tween lands exactly on its target, whatever the rounding on the way.
float Mix(float from, float to, float t)
{
    // With from = 1e8 and to = 1, the float sum would give 0 instead of 1.
    return t == 1.0f ? to : from + (to - from) * t;
}
Vec2 Mix(Vec2 from, Vec2 to, float t)
{
    return t == 1.0f ? to : Vec2::Lerp(from, to, t);
}
Color Mix(const Color& from, const Color& to, float t)
{
    return t == 1.0f ? to : Color::Lerp(from, to, t);
}
} // namespace

TweenHandle Tweens::Move(UI::Node& node, Vec2 worldPosition, double duration)
{
    const Vec2 from = node.WorldPosition();
    // The closure keeps a bare pointer. That holds because the node's lifetime is the tween's
    // first owner, and the owners are checked before each later Apply.
    UI::Node* target = &node;
    return Start(&node, node.GetLifetime(), duration,
                 [=](float t) { target->SetWorldPosition(Mix(from, worldPosition, t)); });
}

TweenHandle Tweens::AnchorMove(UI::Node& node, Vec2 anchoredPosition, double duration)
{
    const Vec2 from = node.AnchoredPosition();
    UI::Node* target = &node;
    return Start(&node, node.GetLifetime(), duration,
                 [=](float t) { target->SetAnchoredPosition(Mix(from, anchoredPosition, t)); });
}

TweenHandle Tweens::AnchorMoveX(UI::Node& node, float x, double duration)
{
    const float from = node.AnchoredPosition().X;
    UI::Node* target = &node;
    return Start(&node, node.GetLifetime(), duration,
                 [=](float t) {
                     // Y is read afresh at every step, so a tween of the other axis can run on the
                     // same node at the same time.
                     target->SetAnchoredPosition({Mix(from, x, t), target->AnchoredPosition().Y});
                 });
}

TweenHandle Tweens::AnchorMoveY(UI::Node& node, float y, double duration)
{
    const float from = node.AnchoredPosition().Y;
    UI::Node* target = &node;
    return Start(&node, node.GetLifetime(), duration,
                 [=](float t) {
                     target->SetAnchoredPosition({target->AnchoredPosition().X, Mix(from, y, t)});
                 });
}

TweenHandle Tweens::Punch(UI::Node& node, const PunchSettings& punch)
{
    const Vec2 origin = node.AnchoredPosition();
    UI::Node* target = &node;
    // A whole number of half waves, at least one: the defaults give 25 * 1.2 = 30. Each swing is
    // one half wave, so the sine is back at zero when the time is up.
    const float swings = std::max(1.0f, std::round(punch.Vibrato * static_cast<float>(punch.Duration)));
    const PunchSettings settings = punch;
    return Start(
        &node, node.GetLifetime(), punch.Duration,
        [=](float t)
        {
            float wave = std::sin(std::numbers::pi_v<float> * swings * t);
            // Every second swing is negative, and only those are scaled by Elasticity; 0 would
            // make the node swing to one side only.
            if (wave < 0.0f)
            {
                wave *= settings.Elasticity;
            }
            // Halfway through the first of 30 swings, t is 1/60 and the wave 1, so the reach is
            // 59/60 of Strength, about 19.7 of 20 units. The end is forced to 0 to put the node
            // exactly back at its origin.
            const float reach = t >= 1.0f ? 0.0f : (1.0f - t) * wave;
            target->SetAnchoredPosition(origin + settings.Strength * reach);
        },
        Ease::Linear);
}

TweenHandle Tweens::Rotate(UI::Node& node, float degrees, double duration, RotationPath path)
{
    const float from = node.Rotation();
    float turn = degrees - from;
    if (path == RotationPath::Shortest)
    {
        // Brings the turn into -180..180: from 180 to -90 the difference of -270 becomes +90.
        turn = std::remainder(turn, 360.0f);
    }
    UI::Node* target = &node;
    // The last step sets the angle asked for, so that turn ends at -90 and not at the equal 270.
    return Start(&node, node.GetLifetime(), duration,
                 [=](float t) { target->SetRotation(t >= 1.0f ? degrees : from + turn * t); });
}

TweenHandle Tweens::Scale(UI::Node& node, Vec2 scale, double duration)
{
    const Vec2 from = node.Scale();
    UI::Node* target = &node;
    return Start(&node, node.GetLifetime(), duration,
                 [=](float t) { target->SetScale(Mix(from, scale, t)); });
}

TweenHandle Tweens::Size(UI::Node& node, Vec2 size, double duration)
{
    const Vec2 from = node.Size();
    UI::Node* target = &node;
    return Start(&node, node.GetLifetime(), duration, [=](float t) { target->SetSize(Mix(from, size, t)); });
}

TweenHandle Tweens::Fade(UI::OpacityGroup& group, float alpha, double duration)
{
    const float from = group.Alpha();
    UI::OpacityGroup* target = &group;
    return Start(&group, group.GetLifetime(), duration,
                 [=](float t) { target->SetAlpha(Mix(from, alpha, t)); });
}

TweenHandle Tweens::Fade(UI::Picture& picture, float alpha, double duration)
{
    const float from = picture.GetColor().A;
    UI::Picture* target = &picture;
    // Only alpha is tweened. The colour is read again at each step, so red, green and blue values
    // set meanwhile are kept.
    return Start(&picture, picture.GetLifetime(), duration,
                 [=](float t) { target->SetColor(target->GetColor().WithAlpha(Mix(from, alpha, t))); });
}

TweenHandle Tweens::Fade(UI::Label& label, float alpha, double duration)
{
    const float from = label.GetColor().A;
    UI::Label* target = &label;
    return Start(&label, label.GetLifetime(), duration,
                 [=](float t) { target->SetColor(target->GetColor().WithAlpha(Mix(from, alpha, t))); });
}

TweenHandle Tweens::Tint(UI::Picture& picture, Color color, double duration)
{
    // The whole colour is interpolated, so a tint also sets alpha at each step and would overwrite
    // a Fade running on the same picture.
    const Color from = picture.GetColor();
    UI::Picture* target = &picture;
    return Start(&picture, picture.GetLifetime(), duration,
                 [=](float t) { target->SetColor(Mix(from, color, t)); });
}

TweenHandle Tweens::Tint(UI::Label& label, Color color, double duration)
{
    const Color from = label.GetColor();
    UI::Label* target = &label;
    return Start(&label, label.GetLifetime(), duration,
                 [=](float t) { target->SetColor(Mix(from, color, t)); });
}

TweenHandle Tweens::Fill(UI::Picture& picture, float amount, double duration)
{
    const float from = picture.FillAmount();
    UI::Picture* target = &picture;
    return Start(&picture, picture.GetLifetime(), duration,
                 [=](float t) { target->SetFillAmount(Mix(from, amount, t)); });
}

TweenHandle Tweens::Scroll(UI::ScrollStrip& strip, float position, double duration)
{
    const float from = strip.HorizontalPosition();
    UI::ScrollStrip* target = &strip;
    return Start(&strip, strip.GetLifetime(), duration,
                 [=](float t) { target->SetHorizontalPosition(Mix(from, position, t)); });
}

TweenHandle Tweens::Value(const Lifetime& owner, float from, float to, double duration,
                          std::function<void(float)> apply)
{
    // With no target, Kill(node) cannot match this tween; it ends through its handle, its owners
    // or KillAll.
    return Start(nullptr, owner, duration,
                 [=, apply = std::move(apply)](float t) { apply(Mix(from, to, t)); });
}

void Tweens::Kill(const UI::Node& target, TweenKill how)
{
    // A copy: completion callbacks may start new tweens.
    const auto tweens = _tweens;
    for (const auto& state : tweens)
    {
        // Activity is tested at each turn, since a completion callback run earlier in the loop may
        // have ended a later tween.
        if (state->Target == &target && state->IsActive())
        {
            TweenHandle(state).Kill(how);
        }
    }
}

void Tweens::KillAll()
{
    for (const auto& state : _tweens)
    {
        // Marking the states matters as well as clearing the list: if a callback calls this during
        // Advance, the loop there runs over its own copy and skips them by this flag. No
        // completion callback runs.
        state->Killed = true;
    }
    _tweens.clear();
}

void Tweens::Advance(double now)
{
    // The clock never runs backwards; an earlier time leaves it where it is.
    _now = std::max(_now, now);
    // Tweens started by a completion callback wait for the next advance.
    const auto tweens = _tweens;
    for (const auto& state : tweens)
    {
        if (!state->IsActive())
        {
            continue;
        }
        const double progress = state->Duration > 0.0 ? (_now - state->Start) / state->Duration : 1.0;
        // The margin absorbs rounding: a tween of 0.2 started at 0.1 gets a progress just under 1
        // at 0.3, and would otherwise need one more frame.
        if (progress >= 1.0 - 1e-9)
        {
            FinishTween(*state, true);
            continue;
        }
        state->Apply(Evaluate(state->Curve, static_cast<float>(progress)));
    }
    // Also removes tweens whose owner has gone, and keeps those that callbacks have just added.
    std::erase_if(_tweens, [](const auto& state) { return !state->IsActive(); });
}

bool Tweens::HasActive() const
{
    return std::any_of(_tweens.begin(), _tweens.end(), [](const auto& state) { return state->IsActive(); });
}

std::size_t Tweens::ActiveCount() const
{
    // The list's size would be too high, as killed tweens stay in it until the next Advance.
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& state) { return state->IsActive(); }));
}

TweenHandle Tweens::Start(const void* target, const Lifetime& owner, double duration,
                          std::function<void(float)> apply, Ease ease)
{
    auto state = std::make_shared<TweenState>();
    state->Target = target;
    state->Owners.push_back(owner.Token());
    // The time is the one last given to BeginFrame or Advance, so tweens created between two
    // updates start together.
    state->Start = _now;
    // A negative duration is treated as 0.
    state->Duration = std::max(0.0, duration);
    state->Curve = ease;
    state->Apply = std::move(apply);
    if (state->Duration <= 0.0)
    {
        // "At once": the end value now; the completion callback (set just after) on the next advance.
        state->Apply(Evaluate(state->Curve, 1.0f));
    }
    // Listed even when the end value is already set: the next Advance sees progress 1, applies
    // that value again and runs the callback.
    _tweens.push_back(state);
    return TweenHandle(state);
}

} // namespace Platform
