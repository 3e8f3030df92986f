/*
 * Drives the main thread one frame at a time. RunFrame takes a single clock reading for timers and
 * tweens, handles queued events, drains posted work, advances timers and tweens, then draws;
 * WaitForWork sleeps inside SDL until an event or the next deadline. Event handlers ask for a
 * forced draw through _redrawRequested, while ordinary changes are compared with _shown, the
 * digest of the last presented frame. Quit only sets a flag, so the frame under way runs to its
 * end before Run stops.
 */
#include "platform/loop/FrameLoop.h"

#include "log/Log.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

FrameLoop::FrameLoop(const FrameLoopParts& parts) : _parts(parts), _wake(std::make_shared<WakeSignal>())
{
    // Nothing is on the window yet.
    _shown.MarkUnknown();
    _eventsStarted = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    // SDL returns the largest Uint32 when no event numbers are left; the wake-up callback tests
    // for that value and then pushes nothing.
    _wake->EventType = SDL_RegisterEvents(1);
    // The game thread posts; a user event wakes the loop from its sleep. The signal is shared so
    // that a post racing with the loop's end never touches a destroyed loop.
    std::weak_ptr<WakeSignal> weakWake = _wake;
    _parts.Dispatcher.SetWakeUp(
        [weakWake]
        {
            auto wake = weakWake.lock();
            // The exchange merges posts: three posts before the loop reacts push one event,
            // because only the first finds Pending false.
            if (wake && wake->EventType != static_cast<Uint32>(-1) && !wake->Pending.exchange(true))
            {
                SDL_Event event{};
                event.type = wake->EventType;
                SDL_PushEvent(&event);
            }
        });
    const double now = _parts.Clock.Now();
    _timers.BeginFrame(now);
    _tweens.BeginFrame(now);
    if (_parts.AppWindow)
    {
        SetRefreshRate(_parts.AppWindow->RefreshRate());
    }
}

FrameLoop::~FrameLoop()
{
    // The callback goes first, so that later posts no longer push into the event subsystem shut
    // down below.
    _parts.Dispatcher.SetWakeUp(nullptr);
    if (_eventsStarted)
    {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
}

CanvasTransform FrameLoop::Transform() const
{
    if (_parts.AppWindow)
    {
        return _parts.AppWindow->Transform();
    }
    CanvasTransform identity;
    identity.CanvasSize = _parts.Stage.CanvasSize();
    return identity;
}

void FrameLoop::RunFrame()
{
    const double now = _parts.Clock.Now();
    ++_frame;
    _timers.BeginFrame(now);
    _tweens.BeginFrame(now);
    _input.BeginFrame();

    // Events come before the drain: handling the wake event clears Pending, so work posted while
    // the drain runs pushes a new event and cannot be slept through.
    PumpEvents();
    _parts.Dispatcher.Drain();
    _timers.Update();
    _tweens.Advance(now);
    // Frees what events, posted work, timers and tweens destroyed, before drawing. The second call
    // below catches nodes destroyed by end-of-frame callbacks, which would otherwise make
    // NextWakeDelay return 0.
    _parts.Stage.FreeDestroyedNodes();

    if (_parts.Stage.NeedsRedraw() || _redrawRequested)
    {
        DrawIfChanged();
    }
    _timers.RunEndOfFrame();
    _parts.Stage.FreeDestroyedNodes();
    FrameEnded.Raise(_frame);
}

void FrameLoop::DrawIfChanged()
{
    UI::Stage& stage = _parts.Stage;
    Window* window = _parts.AppWindow;
    if (!window)
    {
        stage.Draw(nullptr, Transform());
        ++_framesDrawn;
        _redrawRequested = false;
        return;
    }
    // A forced redraw skips the comparison, since the digest can match even when the window has
    // lost its pixels. On a match _shown stays as it is, still describing the window.
    if (!_redrawRequested && stage.Record(window->Renderer(), window->Transform()).Matches(_shown))
    {
        stage.SkipRedraw();
        ++_framesSkipped;
        return;
    }
    _shown = stage.Draw(window->Renderer(), window->Transform());
    window->Present();
    ++_framesDrawn;
    _redrawRequested = false;
}

void FrameLoop::Run()
{
    while (!_quitting)
    {
        const std::uint64_t frameStart = SDL_GetPerformanceCounter();
        RunFrame();
        // Checked again before sleeping, otherwise quitting could be held up by a wait of up to a
        // second.
        if (_quitting)
        {
            break;
        }
        WaitForWork(frameStart);
    }
    Log::Info("Frames: {} drawn, {} skipped as they would have drawn the picture already shown", _framesDrawn,
              _framesSkipped);
}

void FrameLoop::Quit()
{
    if (_quitting)
    {
        return;
    }
    // Set before the notification, so a listener that calls Quit again returns at once. Closing
    // the last window can also bring both a close event and SDL_QUIT.
    _quitting = true;
    _parts.AppLifecycle.NotifyQuit();
}

double FrameLoop::NextWakeDelay() const
{
    if (_parts.Stage.NeedsRedraw() || _redrawRequested || _timers.HasFrameWork() || _tweens.HasActive() ||
        _parts.Stage.HasDestroyedNodes() || _parts.Dispatcher.HasWork())
    {
        return 0.0;
    }
    const auto deadline = _timers.NextDeadline();
    if (!deadline)
    {
        return NoDeadline;
    }
    // An overdue deadline gives 0: due at 12.50 with the clock at 12.75 is -0.25, raised to 0.
    return std::max(0.0, *deadline - _parts.Clock.Now());
}

void FrameLoop::SetRefreshRate(int hertz)
{
    // The longer period wins: 144 Hz keeps 1/60 s, while 30 Hz gives 1/30 s.
    _animationPeriod = hertz > 0 ? std::max(FramePeriod, 1.0 / hertz) : FramePeriod;
}

// Rounds down while animating, so the sleep does not lengthen the frame: a period of 16.67 ms with
// 4 ms used leaves 12 ms. Rounds up when idle, so the loop does not wake just before its deadline:
// 0.25 clock seconds at scale 2 are 125 ms. NoDeadline is infinite and ends up as 1000 ms.
int FrameLoop::SleepMilliseconds(double wakeDelay, double frameElapsed, double period, double timeScale)
{
    if (wakeDelay <= 0.0)
    {
        // Animating: the rest of this frame's period (vsync may already have used it up).
        return std::max(0, static_cast<int>(std::floor((period - frameElapsed) * 1000.0)));
    }
    // Idle until the next deadline; a second at most, so that nothing can sleep forever.
    const double realSeconds = std::min(1.0, wakeDelay / timeScale);
    return std::max(1, static_cast<int>(std::ceil(realSeconds * 1000.0)));
}

void FrameLoop::WaitForWork(std::uint64_t frameStartTicks)
{
    // Measured with the performance counter and not the clock, whose seconds may be scaled.
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStartTicks) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    const int waitMilliseconds =
        SleepMilliseconds(NextWakeDelay(), elapsed, _animationPeriod, _parts.Clock.TimeScale());
    if (waitMilliseconds > 0)
    {
        // With a null event SDL leaves what arrived in the queue for the next PumpEvents. Any
        // event ends the wait early, also during an animation.
        SDL_WaitEventTimeout(nullptr, waitMilliseconds);
    }
}

void FrameLoop::PumpEvents()
{
    // Read before the check below, so a signal still quits when the event subsystem did not start.
    if (_quitSignals.TakeRequest())
    {
        Quit();
    }
    if (!_eventsStarted)
    {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        HandleEvent(event);
    }
}

void FrameLoop::HandleEvent(const SDL_Event& event)
{
    UI::Stage& stage = _parts.Stage;
    // This number is given at run time, so it cannot be a case label. The event carries no work
    // itself; RunFrame drains the dispatcher after the pump.
    if (event.type == _wake->EventType)
    {
        _wake->Pending.store(false);
        return;
    }
    switch (event.type)
    {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        Quit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        _parts.AppLifecycle.NotifyPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        _parts.AppLifecycle.NotifyPaused(false);
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Touches arrive as finger events; the mouse copies SDL makes of them are ignored.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        {
            const Vec2 position =
                ToCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            // The pointer is stored before the stage is told, so that code reached from the stage
            // reads the new position.
            _input.OnPointer(position);
            stage.PointerDown(position);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
        {
            const Vec2 position =
                ToCanvas({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            _input.OnPointer(position);
            stage.PointerMove(position);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        {
            const Vec2 position =
                ToCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            _input.OnPointer(position);
            stage.PointerUp(position);
        }
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID)
        {
            // Vertical movement wins. A sideways wheel is negated, so right counts as down: y 0
            // and x 2 give -2.
            const float amount = static_cast<float>(event.wheel.y != 0 ? event.wheel.y : -event.wheel.x);
            stage.Wheel(_input.PointerPosition(), amount);
        }
        break;
    case SDL_FINGERDOWN:
        // One finger acts as the pointer. A second finger is ignored, even after the first lifts,
        // until it touches down anew.
        if (!_fingerDown)
        {
            _fingerDown = true;
            _finger = event.tfinger.fingerId;
            const Vec2 position = FingerToCanvas(event.tfinger.x, event.tfinger.y);
            _input.OnPointer(position);
            stage.PointerDown(position);
        }
        break;
    case SDL_FINGERMOTION:
        if (_fingerDown && event.tfinger.fingerId == _finger)
        {
            const Vec2 position = FingerToCanvas(event.tfinger.x, event.tfinger.y);
            _input.OnPointer(position);
            stage.PointerMove(position);
        }
        break;
    case SDL_FINGERUP:
        if (_fingerDown && event.tfinger.fingerId == _finger)
        {
            _fingerDown = false;
            const Vec2 position = FingerToCanvas(event.tfinger.x, event.tfinger.y);
            _input.OnPointer(position);
            stage.PointerUp(position);
        }
        break;
    case SDL_KEYDOWN:
        _input.OnKeyDown(event.key.keysym.scancode, event.key.repeat != 0);
        stage.KeyDown(event.key.keysym.sym, event.key.keysym.mod);
        break;
    case SDL_KEYUP:
        _input.OnKeyUp(event.key.keysym.scancode);
        break;
    case SDL_TEXTINPUT:
        stage.TextEntered(event.text.text);
        break;
    case SDL_LOCALECHANGED:
        LocaleChanged.Raise();
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The tree has not changed, so only the flag gets the lost picture drawn again.
        _redrawRequested = true;
        break;
    default:
        break;
    }
}

void FrameLoop::HandleWindowEvent(const SDL_WindowEvent& event)
{
    Lifecycle& lifecycle = _parts.AppLifecycle;
    switch (event.event)
    {
    case SDL_WINDOWEVENT_CLOSE:
        Quit();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        lifecycle.NotifyPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        lifecycle.NotifyPaused(false);
        // The window's pixels may have been lost while it was away.
        _redrawRequested = true;
        break;
    case SDL_WINDOWEVENT_SHOWN:
        _redrawRequested = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        lifecycle.NotifyFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        lifecycle.NotifyFocus(false);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        if (_parts.AppWindow)
        {
            _parts.AppWindow->UpdateTransform();
            // The window may now be on a display with another refresh rate.
            SetRefreshRate(_parts.AppWindow->RefreshRate());
        }
        // Widgets moved on the window even though nothing in the tree changed, and the window's
        // pixels are new.
        _parts.Stage.Invalidate();
        _redrawRequested = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        _redrawRequested = true;
        break;
    default:
        break;
    }
}

Vec2 FrameLoop::ToCanvas(Vec2 windowPoints) const
{
    return Transform().PointsToCanvas(windowPoints);
}

// SDL gives finger positions as fractions of the window, so they are scaled to window points
// first: (0.5, 0.25) in a 1280 x 720 window is (640, 180). Without a window the canvas size stands
// in, matching the identity transform.
Vec2 FrameLoop::FingerToCanvas(float x, float y) const
{
    int width = static_cast<int>(_parts.Stage.CanvasSize().X),
        height = static_cast<int>(_parts.Stage.CanvasSize().Y);
    if (_parts.AppWindow)
    {
        SDL_GetWindowSize(_parts.AppWindow->Handle(), &width, &height);
    }
    return ToCanvas({x * static_cast<float>(width), y * static_cast<float>(height)});
}

} // namespace Platform
