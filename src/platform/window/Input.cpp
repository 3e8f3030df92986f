/*
 * Key events add to per-frame sets that BeginFrame empties, so it has to run before the frame's
 * events are fed in.
 */
#include "platform/window/Input.h"

namespace Platform
{

void Input::BeginFrame()
{
    _backReleased = false;
    _pressed.clear();
    _released.clear();
}

void Input::OnKeyDown(SDL_Scancode key, bool repeat)
{
    if (!repeat)
    {
        _pressed.insert(key);
    }
}

void Input::OnKeyUp(SDL_Scancode key)
{
    _released.insert(key);
    if (IsBackKey(key))
    {
        _backReleased = true;
    }
}

} // namespace Platform
