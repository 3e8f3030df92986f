#pragma once

#include "platform/loop/Lifetime.h"
#include "platform/loop/Timers.h"
#include "views/framework/ViewTask.h"

#include <functional>
#include <memory>
#include <vector>

namespace Views
{

// The steps of a multi-frame sequence (a fade and its wait, a slide, a page move), run one after
// the other on the main thread from the frame loop's timers:
//
//     return ViewSequence(timers, GetLifetime())
//         .Do([this] { tweens.Fade(*this, 1.0f, duration); })
//         .Wait(duration)
//         .Do([this] { SetBlocksTouches(true); })
//         .Start();
//
// Every step belongs to the owner's lifetime: once the owner is gone (a destroyed view), the
// sequence stops and its task stays pending. A step that throws fails the task and ends the
// sequence.
class ViewSequence
{
public:
    ViewSequence(Platform::Timers& timers, const Platform::Lifetime& owner);

    // Steps, in order.
    ViewSequence& Do(std::function<void()> step);
    ViewSequence& Wait(double seconds);
    ViewSequence& WaitFrames(int frames);
    // Waits for the task the step returns (another view's show, a nested sequence).
    ViewSequence& Await(std::function<ViewTask()> step);

    // Runs the steps that need no waiting at once, the rest over the next frames.
    ViewTask Start();

private:
    struct Step
    {
        enum class Kind
        {
            Do,
            WaitSeconds,
            WaitFrames,
            Await,
        };
        Kind kind = Kind::Do;
        std::function<void()> action;
        std::function<ViewTask()> awaited;
        double seconds = 0.0;
        int frames = 0;
    };
    struct Runner;

    Platform::Timers& _timers;
    const Platform::Lifetime& _owner;
    std::vector<Step> _steps;
};

} // namespace Views
