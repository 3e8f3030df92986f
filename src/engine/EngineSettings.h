#pragma once

#include <atomic>
#include <stop_token>

namespace Belot::Engine
{

// The engine's process-wide settings and its think pause, which paces a game for the eye. The host
// may change a setting at any time from any thread; every reader takes the current value at each use.
class EngineSettings
{
public:
    // Bounds of a think pause in milliseconds (min inclusive, max exclusive), and the declarations
    // switch: false makes the finder return no sequences or fours (belote is not affected).
    static inline std::atomic<int> TimeToThinkMin{200};
    static inline std::atomic<int> TimeToThinkMax{1000};
    static inline std::atomic<bool> AnnounceEnabled{true};

    // The think pause, taken only on the game thread. With both bounds 0 it returns at once without
    // any system call, so headless games run at full speed. Otherwise it blocks for
    // DrawPauseLength() milliseconds; if the thread's stop token (see ScopedStopToken) is asked to
    // stop before or during the pause, it throws GameStoppedException.
    static void Wait()
    {
        if (TimeToThinkMin.load(std::memory_order_relaxed) == 0 &&
            TimeToThinkMax.load(std::memory_order_relaxed) == 0)
        {
            ThrowIfStopRequested();
            return;
        }
        WaitForDrawnPause();
    }

    // The length of the next pause: ThreadSafeRandom::Next(min, max), or min when min >= max;
    // never negative.
    static int DrawPauseLength();

    // Throws GameStoppedException when the calling thread's stop token has been asked to stop; a
    // thread without a token never stops. The human seat calls this while it waits for the user.
    static void ThrowIfStopRequested()
    {
        if (currentStopToken != nullptr && currentStopToken->stop_requested())
        {
            ThrowStopped();
        }
    }

    // Gives the calling thread a stop token for as long as the guard lives (the previous one comes
    // back afterwards). The host creates one at the top of its game thread.
    class ScopedStopToken
    {
    public:
        explicit ScopedStopToken(std::stop_token token);
        ~ScopedStopToken();
        ScopedStopToken(const ScopedStopToken&) = delete;
        ScopedStopToken& operator=(const ScopedStopToken&) = delete;

    private:
        std::stop_token token;
        const std::stop_token* previous;
    };

private:
    static void WaitForDrawnPause();
    [[noreturn]] static void ThrowStopped();

    // A plain pointer with a constant initialiser, so reading it on every turn costs one load.
    static inline thread_local const std::stop_token* currentStopToken = nullptr;
};

} // namespace Belot::Engine
