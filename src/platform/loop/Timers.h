#pragma once

#include "platform/loop/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Platform
{

class TimerEntry;

// A scheduled callback; cancelling it is optional, its owner's end cancels it anyway.
class TimerHandle
{
public:
    TimerHandle() = default;
    void Cancel();
    bool IsPending() const;

private:
    explicit TimerHandle(std::weak_ptr<TimerEntry> entry) : _entry(std::move(entry)) {}
    std::weak_ptr<TimerEntry> _entry;

    friend class Timers;
};

// The interface's timed steps: "after 0.4 s", "next frame", "at the end of this frame", "every
// frame". All advance from the frame time the loop hands in, and each belongs to a lifetime: a
// callback never runs once its owner has ended. Callbacks may schedule or cancel timers; what
// they schedule waits at least for the next update.
class Timers
{
public:
    using Callback = std::function<void()>;
    using FrameCallback = std::function<void(double deltaSeconds)>;

    // Scheduling, from the current frame time.
    TimerHandle After(double seconds, const Lifetime& owner, Callback callback);
    TimerHandle NextFrame(const Lifetime& owner, Callback callback);
    TimerHandle EndOfFrame(const Lifetime& owner, Callback callback);
    // Runs on every frame the loop makes. An idle loop makes none, so this never keeps it awake:
    // poll only what an event changes (the back key), and animate with tweens.
    TimerHandle EveryFrame(const Lifetime& owner, FrameCallback callback);

    // The frame loop's side: start a frame at the clock's time, run what is due, and run the
    // end-of-frame callbacks after drawing.
    void BeginFrame(double now);
    void Update();
    void RunEndOfFrame();

    // For the loop's sleep: the earliest pending "after" deadline, and whether a next-frame or
    // end-of-frame callback is waiting (the loop must not sleep then).
    std::optional<double> NextDeadline() const;
    bool HasFrameWork() const;
    std::size_t PendingCount() const;
    double Now() const { return _now; }
    std::uint64_t Frame() const { return _frame; }

private:
    TimerHandle Schedule(int kind, double deadline, const Lifetime& owner, Callback callback,
                         FrameCallback perFrame);
    void Prune();

    std::vector<std::shared_ptr<TimerEntry>> _entries;
    std::vector<std::shared_ptr<TimerEntry>> _due;
    double _now = 0.0;
    double _previousFrameTime = 0.0;
    std::uint64_t _frame = 0;
    std::uint64_t _sequence = 0;
};

} // namespace Platform
