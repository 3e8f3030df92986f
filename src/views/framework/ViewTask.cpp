/*
 * Keeps a task as a shared state that settles once, finished or failed, and then runs the
 * callbacks waiting on it. ViewTaskSource settles the state and ViewTask reads it; copies of
 * either share it. Next, LogFailure and Follow are all built on Then. There is no lock or
 * scheduler: callbacks run inside the call that settles the task, or inside Then itself if it has
 * already settled.
 */
#include "views/framework/ViewTask.h"

#include "log/Log.h"

#include <utility>
#include <vector>

namespace Views
{

struct ViewTask::State
{
    enum class Phase
    {
        Pending,
        Finished,
        Failed,
    };
    struct Continuation
    {
        OnFinished onFinished;
        OnFailed onFailed;
    };

    void Settle(Phase settled, std::exception_ptr failure)
    {
        // The first result wins; a later Finish or Fail changes nothing and its error is dropped.
        if (phase != Phase::Pending)
        {
            return;
        }
        phase = settled;
        error = std::move(failure);
        // Continuations may add continuations to this task; those run at once, as it has settled.
        auto waiting = std::move(continuations);
        continuations.clear();
        for (auto& continuation : waiting)
        {
            Run(continuation);
        }
    }

    void Run(const Continuation& continuation) const
    {
        // A callback left empty for the outcome is skipped, which lets LogFailure pass only a
        // failure handler.
        if (phase == Phase::Finished && continuation.onFinished)
        {
            continuation.onFinished();
        }
        else if (phase == Phase::Failed && continuation.onFailed)
        {
            continuation.onFailed(error);
        }
    }

    Phase phase = Phase::Pending;
    std::exception_ptr error;
    std::vector<Continuation> continuations;
};

namespace
{
std::string MessageOf(const std::exception_ptr& error)
{
    // A task that has not failed holds a null error, which must not reach std::rethrow_exception.
    if (!error)
    {
        return {};
    }
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& exception)
    {
        return exception.what();
    }
    catch (...)
    {
        return "an unknown error";
    }
}
} // namespace

ViewTask::ViewTask() : _state(std::make_shared<State>())
{
    // A new State starts out pending, but a default-made task has nothing to wait for, so Then on
    // it calls back at once.
    _state->phase = State::Phase::Finished;
}

ViewTask ViewTask::Failed(std::exception_ptr error)
{
    auto state = std::make_shared<State>();
    state->phase = State::Phase::Failed;
    state->error = std::move(error);
    return ViewTask(std::move(state));
}

ViewTask ViewTask::Run(const std::function<ViewTask()>& step)
{
    try
    {
        return step();
    }
    catch (...)
    {
        return Failed(std::current_exception());
    }
}

bool ViewTask::IsPending() const
{
    return _state->phase == State::Phase::Pending;
}

bool ViewTask::IsFinished() const
{
    return _state->phase == State::Phase::Finished;
}

bool ViewTask::IsFailed() const
{
    return _state->phase == State::Phase::Failed;
}

std::exception_ptr ViewTask::Error() const
{
    return _state->error;
}

std::string ViewTask::ErrorMessage() const
{
    return MessageOf(_state->error);
}

void ViewTask::Then(OnFinished onFinished, OnFailed onFailed) const
{
    State::Continuation continuation{std::move(onFinished), std::move(onFailed)};
    if (_state->phase == State::Phase::Pending)
    {
        _state->continuations.push_back(std::move(continuation));
        return;
    }
    _state->Run(continuation);
}

ViewTask ViewTask::Next(std::function<ViewTask()> step) const
{
    ViewTaskSource next;
    // The returned task settles only when the task made by step does. If this one fails, step is
    // not called and the error passes on: in a.Next(b).Next(c), a failure of a skips both b and c
    // and fails the final task.
    Then([next, step = std::move(step)] { next.Follow(Run(step)); },
         [next](std::exception_ptr error) { next.Fail(std::move(error)); });
    return next.Task();
}

const ViewTask& ViewTask::LogFailure(std::string what) const
{
    Then({}, [what = std::move(what)](std::exception_ptr error)
         { Log::Error("{} failed: {}", what, MessageOf(error)); });
    // Logging does not consume the failure: this is the same task, still failed, for the caller to
    // handle or chain.
    return *this;
}

ViewTaskSource::ViewTaskSource() : _state(std::make_shared<ViewTask::State>())
{
}

ViewTask ViewTaskSource::Task() const
{
    return ViewTask(_state);
}

void ViewTaskSource::Finish() const
{
    _state->Settle(ViewTask::State::Phase::Finished, nullptr);
}

void ViewTaskSource::Fail(std::exception_ptr error) const
{
    _state->Settle(ViewTask::State::Phase::Failed, std::move(error));
}

void ViewTaskSource::Follow(const ViewTask& task) const
{
    // The copy shares the state and keeps it alive until the followed task settles, even if this
    // source object has gone by then.
    const ViewTaskSource self = *this;
    task.Then([self] { self.Finish(); }, [self](std::exception_ptr error) { self.Fail(std::move(error)); });
}

bool ViewTaskSource::IsSettled() const
{
    return _state->phase != ViewTask::State::Phase::Pending;
}

} // namespace Views
