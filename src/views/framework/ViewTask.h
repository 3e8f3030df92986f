#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Views
{

// The end of a multi-frame sequence on the main thread (a view's show or hide, a screen
// transition): pending until the sequence finishes or fails. Continuations run on the main
// thread, synchronously when the task settles, or at once when it has settled already.
//
// A sequence whose view is destroyed stops where it is and its task stays pending for good, so
// that nothing continues on a view that is gone; its continuations are released with it.
class ViewTask
{
public:
    using OnFinished = std::function<void()>;
    using OnFailed = std::function<void(std::exception_ptr)>;

    // A task that has finished already.
    ViewTask();
    static ViewTask Finished() { return ViewTask(); }
    static ViewTask Failed(std::exception_ptr error);
    // Runs step at once; what it throws becomes a failed task.
    static ViewTask Run(const std::function<ViewTask()>& step);

    // State.
    bool IsPending() const;
    bool IsFinished() const;
    bool IsFailed() const;
    std::exception_ptr Error() const;
    // The failure's message (empty while it has not failed).
    std::string ErrorMessage() const;

    // Continuations: onFinished after success, onFailed with the failure. They must not throw;
    // a step that may fail belongs in Next.
    void Then(OnFinished onFinished, OnFailed onFailed = {}) const;
    // A task that runs step once this one has finished and settles with step's task; a failure of
    // this one (or a throw of step) fails it without running step.
    ViewTask Next(std::function<ViewTask()> step) const;
    // For callers that start a sequence and do not wait for it: a failure is written to the error
    // log, prefixed with what was being done.
    const ViewTask& LogFailure(std::string what) const;

private:
    struct State;
    explicit ViewTask(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;

    friend class ViewTaskSource;
};

// The side that settles a task: exactly once, later settlements are ignored.
class ViewTaskSource
{
public:
    ViewTaskSource();

    ViewTask Task() const;
    void Finish() const;
    void Fail(std::exception_ptr error) const;
    // Settles the same way as another task, once that one has settled.
    void Follow(const ViewTask& task) const;
    bool IsSettled() const;

private:
    std::shared_ptr<ViewTask::State> _state;
};

} // namespace Views
