/*
 * Draws a pause from the pace, subtracts the time already spent and blocks the calling thread for
 * the rest, throwing if a stop is requested. The guards point a thread-local at their own member
 * and put the previous pointer back. Nested guards must therefore end in reverse order, on the
 * thread that made them.
 */
#include "engine/EngineSettings.h"

#include "engine/GameStoppedException.h"
#include "engine/cards/ThreadSafeRandom.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <algorithm>
#include <utility>

namespace Belot::Engine
{

int EngineSettings::DrawPauseLength(ThinkPace pace)
{
    // Equal or reversed bounds skip the draw: 500 and 500 give 500.
    const int length = pace.Min < pace.Max ? Cards::ThreadSafeRandom::Next(pace.Min, pace.Max) : pace.Min;
    return length > 0 ? length : 0;
}

void EngineSettings::WaitForDrawnPause(ThinkPace pace, long long spentMilliseconds)
{
    ThrowIfStopRequested();
    // A drawn 600 with 250 spent leaves 350; with 700 spent, nothing.
    const auto length = std::chrono::milliseconds(std::max(0LL, DrawPauseLength(pace) - spentMilliseconds));
    if (length.count() == 0)
    {
        return;
    }
    if (currentStopToken == nullptr)
    {
        std::this_thread::sleep_for(length);
        return;
    }
    // Nothing ever notifies this variable: the wait ends when the pause is over or when the stop
    // token is asked to stop, which wakes it at once.
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::unique_lock lock(mutex);
    // The predicate stays false so that a spurious wake-up cannot shorten the pause.
    wakeUp.wait_for(lock, *currentStopToken, length, [] { return false; });
    lock.unlock();
    ThrowIfStopRequested();
}

void EngineSettings::ThrowStopped()
{
    throw GameStoppedException();
}

EngineSettings::ScopedStopToken::ScopedStopToken(std::stop_token stopToken)
    : token(std::move(stopToken)), previous(currentStopToken)
{
    currentStopToken = &token;
}

EngineSettings::ScopedStopToken::~ScopedStopToken()
{
    currentStopToken = previous;
}

EngineSettings::ScopedThinkPace::ScopedThinkPace(ThinkPace threadPace)
    : pace(threadPace), previous(currentPace)
{
    currentPace = &pace;
}

EngineSettings::ScopedThinkPace::~ScopedThinkPace()
{
    currentPace = previous;
}

} // namespace Belot::Engine
