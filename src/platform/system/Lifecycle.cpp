#include "platform/system/Lifecycle.h"

namespace Platform
{

void Lifecycle::NotifyPaused(bool paused)
{
    // Platforms report a minimise and a background transition for the same pause; tell it once.
    if (_paused.exchange(paused) == paused)
    {
        return;
    }
    Paused.Raise(paused);
}

void Lifecycle::NotifyFocus(bool hasFocus)
{
    if (_hasFocus.exchange(hasFocus) == hasFocus)
    {
        return;
    }
    FocusChanged.Raise(hasFocus);
}

void Lifecycle::NotifyQuit()
{
    Quitting.Raise();
}

void Lifecycle::RequestSceneReload()
{
    SceneReloadRequested.Raise();
}

} // namespace Platform
