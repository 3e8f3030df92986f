#include "common/MainThreadDispatcher.h"

namespace Common
{

void MainThreadDispatcher::Post(Work work)
{
    std::function<void()> wakeUp;
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
        wakeUp = _wakeUp;
    }
    if (wakeUp)
    {
        wakeUp();
    }
}

std::size_t MainThreadDispatcher::Drain()
{
    // Most frames find nothing posted; an empty batch is not even made (a deque allocates as it
    // is made), so that such a frame allocates nothing.
    if (!HasWork())
    {
        return 0;
    }
    std::deque<Work> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_queue);
    }
    for (auto& work : batch)
    {
        work();
    }
    return batch.size();
}

bool MainThreadDispatcher::HasWork() const
{
    std::lock_guard lock(_mutex);
    return !_queue.empty();
}

void MainThreadDispatcher::SetWakeUp(std::function<void()> wakeUp)
{
    std::lock_guard lock(_mutex);
    _wakeUp = std::move(wakeUp);
}

} // namespace Common
