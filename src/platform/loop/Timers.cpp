/*
 * Keeps timed callbacks in one list of shared entries and runs them in two passes a frame.
 * BeginFrame has to come first, because it sets the time and frame number both for what is due and
 * for the delta that Update hands out. Update runs delayed, next-frame and every-frame entries;
 * RunEndOfFrame runs the remaining kind. Handles hold weak pointers, so pruning an entry from the
 * list also ends its handle.
 */
#include "platform/loop/Timers.h"

#include <algorithm>

namespace Platform
{

namespace
{
enum Kind
{
    AfterKind,
    NextFrameKind,
    EndOfFrameKind,
    EveryFrameKind,
};
// Sums of doubles may land a hair late: a deadline of 0.1 + 0.2 is slightly above 0.3, yet must be
// due in a frame at 0.3.
constexpr double DeadlineTolerance = 1e-9;
} // namespace

class TimerEntry
{
public:
    int Kind = AfterKind;
    double Deadline = 0.0;
    std::uint64_t Sequence = 0;
    std::uint64_t FrameQueued = 0;
    LifetimeToken Owner;
    Timers::Callback Callback;
    Timers::FrameCallback PerFrame;
    bool Cancelled = false;

    // Asked again just before each call, since an earlier callback in the same pass may have
    // cancelled this entry or ended its owner.
    bool IsLive() const { return !Cancelled && Owner.IsAlive(); }
};

void TimerHandle::Cancel()
{
    if (auto entry = _entry.lock())
    {
        // The entry stays listed until the next Prune, but what its callbacks captured is let go
        // here.
        entry->Cancelled = true;
        entry->Callback = nullptr;
        entry->PerFrame = nullptr;
    }
}

bool TimerHandle::IsPending() const
{
    auto entry = _entry.lock();
    return entry && entry->IsLive();
}

TimerHandle Timers::After(double seconds, const Lifetime& owner, Callback callback)
{
    // Counted from the frame time, not from the moment of the call: 0.4 s asked for in a frame at
    // 2.0 is due at 2.4. A negative delay counts as zero.
    return Schedule(AfterKind, _now + std::max(0.0, seconds), owner, std::move(callback), nullptr);
}

TimerHandle Timers::NextFrame(const Lifetime& owner, Callback callback)
{
    return Schedule(NextFrameKind, _now, owner, std::move(callback), nullptr);
}

TimerHandle Timers::EndOfFrame(const Lifetime& owner, Callback callback)
{
    return Schedule(EndOfFrameKind, _now, owner, std::move(callback), nullptr);
}

TimerHandle Timers::EveryFrame(const Lifetime& owner, FrameCallback callback)
{
    return Schedule(EveryFrameKind, _now, owner, nullptr, std::move(callback));
}

TimerHandle Timers::Schedule(int kind, double deadline, const Lifetime& owner, Callback callback,
                             FrameCallback perFrame)
{
    auto entry = std::make_shared<TimerEntry>();
    entry->Kind = kind;
    entry->Deadline = deadline;
    entry->Sequence = _sequence++;
    entry->FrameQueued = _frame;
    entry->Owner = owner.Token();
    entry->Callback = std::move(callback);
    entry->PerFrame = std::move(perFrame);
    _entries.push_back(entry);
    return TimerHandle(entry);
}

void Timers::BeginFrame(double now)
{
    _previousFrameTime = _now;
    // Time never runs backwards: an earlier clock reading leaves _now as it was and gives a delta
    // of 0.
    _now = std::max(_now, now);
    ++_frame;
}

void Timers::Update()
{
    Prune();
    const std::uint64_t sequenceLimit = _sequence;
    const double delta = _now - _previousFrameTime;

    // What is due now, taken out before running: callbacks change the list. Its storage is kept
    // from one frame to the next, so that a frame at rest allocates nothing.
    std::vector<std::shared_ptr<TimerEntry>> due = std::move(_due);
    due.clear();
    for (const auto& entry : _entries)
    {
        if (entry->Sequence >= sequenceLimit)
        {
            continue;
        }
        const bool isDue = (entry->Kind == NextFrameKind && entry->FrameQueued < _frame) ||
                           (entry->Kind == AfterKind && entry->Deadline <= _now + DeadlineTolerance) ||
                           entry->Kind == EveryFrameKind;
        if (isDue)
        {
            due.push_back(entry);
        }
    }
    // Sequences are unique, so this order is total: a plain sort gives what a stable one would.
    std::sort(due.begin(), due.end(),
              [](const auto& a, const auto& b)
              {
                  // Deadlines are never negative, so the key -1 puts frame callbacks ahead of
                  // delayed ones. Timers for 1.5 and 1.2 that both fall due at 1.6 run as 1.2,
                  // then 1.5.
                  const double keyA = a->Kind == AfterKind ? a->Deadline : -1.0;
                  const double keyB = b->Kind == AfterKind ? b->Deadline : -1.0;
                  return keyA != keyB ? keyA < keyB : a->Sequence < b->Sequence;
              });
    // The list of due entries is complete by now, so even After(0) called from a callback waits
    // for the next Update.
    for (const auto& entry : due)
    {
        if (!entry->IsLive())
        {
            continue;
        }
        if (entry->Kind == EveryFrameKind)
        {
            auto perFrame = entry->PerFrame; // a copy: the callback may cancel itself
            perFrame(delta);
            continue;
        }
        // Marked before the call, so its handle is no longer pending while it runs. Moving the
        // callback out keeps it alive even if it cancels its own handle.
        entry->Cancelled = true;
        auto callback = std::move(entry->Callback);
        callback();
    }
    due.clear();
    _due = std::move(due);
    Prune();
}

void Timers::RunEndOfFrame()
{
    // Entries queued during this frame's Update still run here; those queued by the callbacks
    // below wait for the next frame's end. List order is scheduling order, so no sort is needed.
    const std::uint64_t sequenceLimit = _sequence;
    std::vector<std::shared_ptr<TimerEntry>> due;
    for (const auto& entry : _entries)
    {
        if (entry->Kind == EndOfFrameKind && entry->Sequence < sequenceLimit)
        {
            due.push_back(entry);
        }
    }
    for (const auto& entry : due)
    {
        if (!entry->IsLive())
        {
            continue;
        }
        entry->Cancelled = true;
        auto callback = std::move(entry->Callback);
        callback();
    }
    Prune();
}

std::optional<double> Timers::NextDeadline() const
{
    // The result may already lie in the past; it is empty when no live delayed entry exists.
    std::optional<double> earliest;
    for (const auto& entry : _entries)
    {
        if (entry->Kind == AfterKind && entry->IsLive() && (!earliest || entry->Deadline < *earliest))
        {
            earliest = entry->Deadline;
        }
    }
    return earliest;
}

bool Timers::HasFrameWork() const
{
    return std::any_of(_entries.begin(), _entries.end(),
                       [](const auto& entry) {
                           return entry->IsLive() &&
                                  (entry->Kind == NextFrameKind || entry->Kind == EndOfFrameKind);
                       });
}

std::size_t Timers::PendingCount() const
{
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) { return entry->IsLive(); }));
}

void Timers::Prune()
{
    // Entries whose owner has gone release their callbacks (and what those captured) at once.
    std::erase_if(_entries, [](const auto& entry) { return !entry->IsLive(); });
}

} // namespace Platform
