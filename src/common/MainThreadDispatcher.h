#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace Common
{

// Work handed to the main thread: any thread posts, the main loop drains once per frame. This is
// how bodies made on the game thread reach the views.
class MainThreadDispatcher
{
public:
    using Work = std::function<void()>;

    // Any thread. The wake-up callback (if set) runs on the posting thread after the work is queued,
    // so that a loop sleeping until the next event can be woken.
    void Post(Work work);

    // Main thread. Runs, in posting order, everything posted before the call; work posted while
    // draining waits for the next drain. Returns how many items ran.
    std::size_t Drain();

    bool HasWork() const;
    void SetWakeUp(std::function<void()> wakeUp);

private:
    mutable std::mutex _mutex;
    std::deque<Work> _queue;
    std::function<void()> _wakeUp;
};

} // namespace Common
