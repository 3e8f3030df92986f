/*
 * Runs a list of recorded steps one after another, pausing at those that wait. The builder methods
 * only append to the list; Start moves it into a shared Runner, whose Continue loop runs until a
 * step has to wait and is entered again from a timer or the awaited task. The waiting callback
 * keeps the Runner alive, so the ViewSequence itself may go once Start has returned.
 */
#include "views/framework/ViewSequence.h"

#include <utility>

namespace Views
{

struct ViewSequence::Runner : std::enable_shared_from_this<Runner>
{
    Runner(Platform::Timers& t, const Platform::Lifetime& o, std::vector<Step> s)
        : timers(t), owner(&o), token(o.Token()), steps(std::move(s))
    {
    }

    // Runs steps until one has to wait or the sequence is over.
    void Continue()
    {
        while (next < steps.size())
        {
            // Checked before each step, not once per call, since the step just run may have
            // destroyed the owner.
            if (!token.IsAlive())
            {
                return;
            }
            // The index moves on before the step runs, so that the next Continue starts after the
            // wait. With Do, Wait(0.4), Do, the first call runs step 0, leaves next at 2 and
            // returns; the timer's call runs step 2 and finishes the task.
            Step& step = steps[next++];
            try
            {
                switch (step.kind)
                {
                case Step::Kind::Do:
                    step.action();
                    break;
                case Step::Kind::WaitSeconds:
                    timers.After(step.seconds, *owner, Resume());
                    return;
                case Step::Kind::WaitFrames:
                    // Zero or fewer frames is no wait at all: the loop goes on within the same
                    // call.
                    if (step.frames > 0)
                    {
                        WaitFrames(step.frames);
                        return;
                    }
                    break;
                case Step::Kind::Await:
                {
                    const ViewTask awaited = step.awaited();
                    // Going on in the loop avoids a nested Continue, as Then would call back at
                    // once on a settled task.
                    if (awaited.IsFinished())
                    {
                        break;
                    }
                    if (awaited.IsFailed())
                    {
                        source.Fail(awaited.Error());
                        return;
                    }
                    auto keep = shared_from_this();
                    awaited.Then(
                        [keep]
                        {
                            // Then knows nothing of the owner, unlike the timer calls, which are
                            // given it, so the callback has to ask the token itself.
                            if (keep->token.IsAlive())
                            {
                                keep->Continue();
                            }
                        },
                        [keep](std::exception_ptr error)
                        {
                            if (keep->token.IsAlive())
                            {
                                keep->source.Fail(std::move(error));
                            }
                        });
                    return;
                }
                }
            }
            catch (...)
            {
                // An empty function given to Do or Await also ends here, as
                // std::bad_function_call.
                source.Fail(std::current_exception());
                return;
            }
        }
        source.Finish();
    }

    // Takes one NextFrame callback per frame: a wait of 3 schedules with 3, 2 and 1 remaining, and
    // the third callback continues the sequence.
    void WaitFrames(int remaining)
    {
        auto keep = shared_from_this();
        timers.NextFrame(*owner,
                         [keep, remaining]
                         {
                             if (remaining > 1)
                             {
                                 keep->WaitFrames(remaining - 1);
                             }
                             else
                             {
                                 keep->Continue();
                             }
                         });
    }

    std::function<void()> Resume()
    {
        auto keep = shared_from_this();
        return [keep]
        {
            keep->Continue();
        };
    }

    Platform::Timers& timers;
    // Used only while the token says the owner is alive.
    const Platform::Lifetime* owner;
    Platform::LifetimeToken token;
    std::vector<Step> steps;
    std::size_t next = 0;
    ViewTaskSource source;
};

ViewSequence::ViewSequence(Platform::Timers& timers, const Platform::Lifetime& owner)
    : _timers(timers), _owner(owner)
{
}

ViewSequence& ViewSequence::Do(std::function<void()> step)
{
    Step entry;
    entry.kind = Step::Kind::Do;
    entry.action = std::move(step);
    _steps.push_back(std::move(entry));
    return *this;
}

ViewSequence& ViewSequence::Wait(double seconds)
{
    Step entry;
    entry.kind = Step::Kind::WaitSeconds;
    entry.seconds = seconds;
    _steps.push_back(std::move(entry));
    return *this;
}

ViewSequence& ViewSequence::WaitFrames(int frames)
{
    Step entry;
    entry.kind = Step::Kind::WaitFrames;
    entry.frames = frames;
    _steps.push_back(std::move(entry));
    return *this;
}

ViewSequence& ViewSequence::Await(std::function<ViewTask()> step)
{
    Step entry;
    entry.kind = Step::Kind::Await;
    entry.awaited = std::move(step);
    _steps.push_back(std::move(entry));
    return *this;
}

ViewTask ViewSequence::Start()
{
    // The steps leave the builder, so a second Start with none added since has nothing to run and
    // returns a finished task.
    auto runner = std::make_shared<Runner>(_timers, _owner, std::move(_steps));
    _steps.clear();
    const ViewTask task = runner->source.Task();
    runner->Continue();
    return task;
}

} // namespace Views
