#pragma once

#include "common/Event.h"
#include "common/MainThreadDispatcher.h"
#include "platform/loop/IClock.h"
#include "platform/loop/Lifetime.h"
#include "platform/loop/QuitSignals.h"
#include "platform/loop/Timers.h"
#include "platform/system/Lifecycle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Stage.h"
#include "platform/window/Input.h"
#include "platform/window/Window.h"

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>

namespace Platform
{

// What the frame loop drives. The window may be absent (a test of timers alone).
struct FrameLoopParts
{
    IClock& Clock;
    UI::Stage& Stage;
    Lifecycle& AppLifecycle;
    Common::MainThreadDispatcher& Dispatcher;
    Window* AppWindow = nullptr;
};

// The main thread's loop. One frame: read the clock, take the window's events (touches, keys,
// typed text, lifecycle), run the work the game thread posted, the due timers and the tweens,
// free destroyed nodes, draw if anything visibly changed, run end-of-frame callbacks. Between
// frames it sleeps until the next event or deadline: an idle table draws nothing and uses no CPU.
// A change that would leave every pixel as it is (a move by a fraction of a pixel where pictures
// land on whole ones, a fade by less than a step of opacity, a node hidden under a cover) is
// recorded, found equal to what the window shows, and neither drawn nor presented.
class FrameLoop
{
public:
    static constexpr double FramePeriod = 1.0 / 60.0; // real seconds between frames while animating, at most
    static constexpr double NoDeadline = std::numeric_limits<double>::infinity();

    explicit FrameLoop(const FrameLoopParts& parts);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // What the views use.
    Timers& GetTimers() { return _timers; }
    Tweens& GetTweens() { return _tweens; }
    const Input& GetInput() const { return _input; }
    UI::Stage& GetStage() { return _parts.Stage; }
    const IClock& Clock() const { return _parts.Clock; }
    Window* AppWindow() const { return _parts.AppWindow; }
    // The window's canvas placement (identity without a window).
    CanvasTransform Transform() const;

    // Running: one frame (tests step with it), or frames until Quit().
    void RunFrame();
    void Run();
    // Tells the lifecycle once that the application quits, and ends Run().
    void Quit();
    bool IsQuitting() const { return _quitting; }

    // Clock seconds until the loop must run again: 0 while something animates or waits for the
    // next frame, NoDeadline when only an event can change anything.
    double NextWakeDelay() const;
    // Real seconds between two animated frames: no shorter than FramePeriod, nor than the
    // display's refresh period (frames the display cannot show are not drawn). A rate of 0 is
    // a display that does not say.
    double AnimationPeriod() const { return _animationPeriod; }
    void SetRefreshRate(int hertz);
    // Milliseconds to sleep after a frame: the rest of the period while animating (none when the
    // frame took all of it), else until the deadline in real seconds, a second at most.
    static int SleepMilliseconds(double wakeDelay, double frameElapsed, double period, double timeScale);
    std::uint64_t FrameNumber() const { return _frame; }
    // Frames drawn and presented, and frames that asked for a redraw but would have drawn
    // exactly the picture already on the window, so were neither drawn nor presented.
    std::uint64_t FramesDrawn() const { return _framesDrawn; }
    std::uint64_t FramesSkipped() const { return _framesSkipped; }
    // The next frame is drawn and presented even if it would look the same: for whatever reads
    // the window's pixels (a screenshot), as a renderer may leave them undefined after a present.
    void RequestRedraw() { _redrawRequested = true; }

    // Raised at the very end of every frame with its number (the widget dump listens).
    Common::Event<std::uint64_t> FrameEnded;
    // Raised when the device's preferred languages have changed.
    Common::Event<> LocaleChanged;

private:
    struct WakeSignal
    {
        Uint32 EventType = 0;
        std::atomic<bool> Pending{false};
    };

    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    Vec2 ToCanvas(Vec2 windowPoints) const;
    Vec2 FingerToCanvas(float x, float y) const;
    void WaitForWork(std::uint64_t frameStartTicks);
    void DrawIfChanged();

    FrameLoopParts _parts;
    Timers _timers;
    Tweens _tweens;
    Input _input;
    std::shared_ptr<WakeSignal> _wake;
    QuitSignals _quitSignals;
    bool _eventsStarted = false;
    bool _quitting = false;
    bool _redrawRequested = true;
    double _animationPeriod = FramePeriod;
    std::uint64_t _frame = 0;
    std::uint64_t _framesDrawn = 0;
    std::uint64_t _framesSkipped = 0;
    // What the window shows: the digest of the last frame drawn and presented.
    UI::FrameDigest _shown;
    SDL_FingerID _finger = 0;
    bool _fingerDown = false;
};

} // namespace Platform
