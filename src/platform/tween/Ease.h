#pragma once

namespace Platform
{

// Easing curves: how a tween's progress (0..1 in time) maps to progress in value. OutQuad is the
// default; OutBack overshoots a little before settling.
enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
};

// The eased value at time t (clamped to 0..1); every curve gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

} // namespace Platform
