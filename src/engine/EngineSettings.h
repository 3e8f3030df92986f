#pragma once

#include "engine/ThinkPace.h"

#include <atomic>
#include <stop_token>

namespace Belot::Engine
{

// The engine's process-wide settings and its think pause, which paces a game for the eye. The host
// may change a setting at any time from any thread; every reader takes the current value at each use.
// A thread that runs a game of its own pace (see ScopedThinkPace) pauses by that pace instead of the
// process-wide bounds.
class EngineSettings
{
public:
    // Default bounds of a think pause in milliseconds (min inclusive, max exclusive), and the
    // declarations switch: false makes the finder return no sequences or fours (belote is not affected).
    static inline std::atomic<int> TimeToThinkMin{200};
    static inline std::atomic<int> TimeToThinkMax{1000};
    static inline std::atomic<bool> AnnounceEnabled{true};

    // The process-wide bounds as they stand now: the pace of a game started without one of its own.
    static ThinkPace DefaultThinkPace()
    {
        return {TimeToThinkMin.load(std::memory_order_relaxed),
                TimeToThinkMax.load(std::memory_order_relaxed)};
    }

    // The pace of the calling thread: its game's own, or the process-wide bounds.
    static ThinkPace CurrentThinkPace() { return currentPace != nullptr ? *currentPace : DefaultThinkPace(); }

    // The think pause, taken only on the game thread. With both bounds of the thread's pace 0 it
    // returns at once without any system call, so headless games run at full speed. Otherwise it
    // blocks for DrawPauseLength() milliseconds; if the thread's stop token (see ScopedStopToken) is
    // asked to stop before or during the pause, it throws GameStoppedException.
    static void Wait()
    {
        const ThinkPace pace = CurrentThinkPace();
        if (pace.Min == 0 && pace.Max == 0)
        {
            ThrowIfStopRequested();
            return;
        }
        WaitForDrawnPause(pace);
    }

    // The rest of a think pause of which `spentMilliseconds` have already gone by (a computer
    // player's own thinking): the pause is drawn as Wait draws it and only what is left is waited.
    static void WaitRest(long long spentMilliseconds)
    {
        const ThinkPace pace = CurrentThinkPace();
        if (pace.Min == 0 && pace.Max == 0)
        {
            ThrowIfStopRequested();
            return;
        }
        WaitForDrawnPause(pace, spentMilliseconds);
    }

    // The length of the next pause of the calling thread's pace: ThreadSafeRandom::Next(min, max),
    // or min when min >= max; never negative.
    static int DrawPauseLength() { return DrawPauseLength(CurrentThinkPace()); }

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

    // Gives the calling thread a pace of its own for as long as the guard lives (the previous one
    // comes back afterwards). The host creates one at the top of its game thread, with the pace the
    // game was started with.
    class ScopedThinkPace
    {
    public:
        explicit ScopedThinkPace(ThinkPace pace);
        ~ScopedThinkPace();
        ScopedThinkPace(const ScopedThinkPace&) = delete;
        ScopedThinkPace& operator=(const ScopedThinkPace&) = delete;

    private:
        ThinkPace pace;
        const ThinkPace* previous;
    };

private:
    static int DrawPauseLength(ThinkPace pace);
    static void WaitForDrawnPause(ThinkPace pace, long long spentMilliseconds = 0);
    [[noreturn]] static void ThrowStopped();

    // Plain pointers with constant initialisers, so reading them on every turn costs one load.
    static inline thread_local const std::stop_token* currentStopToken = nullptr;
    static inline thread_local const ThinkPace* currentPace = nullptr;
};

} // namespace Belot::Engine
