#pragma once

#include "common/Event.h"

#include <atomic>

namespace Platform
{

// The application's lifecycle as the layers below the interface see it. The application shell
// raises the notifications from the window's events (tests call them directly); the server
// listens to pause and quit, and asks here for the scene to be reloaded after a long absence.
class Lifecycle
{
public:
    // Notifications, raised on the main thread.
    Common::Event<bool> Paused; // true when the application goes to the background, false when it returns
    Common::Event<bool> FocusChanged; // true when focus is regained, false when it is lost
    Common::Event<> Quitting;         // the application is about to quit
    Common::Event<> SceneReloadRequested;

    // Called by the application shell (or a test) when the platform reports the change.
    void NotifyPaused(bool paused);
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();

    // Asks the application to tear its scene down and build it again.
    void RequestSceneReload();

    bool IsPaused() const { return _paused.load(); }
    bool HasFocus() const { return _hasFocus.load(); }

private:
    std::atomic<bool> _paused{false};
    std::atomic<bool> _hasFocus{true};
};

} // namespace Platform
