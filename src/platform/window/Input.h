#pragma once

#include "platform/graphics/Vec2.h"

#include <SDL.h>

#include <set>

namespace Platform
{

// What the keyboard did during the current frame, for the views' per-frame checks: the back key
// (Escape, or AC_Back on phones) is "released this frame" for exactly one frame.
class Input
{
public:
    bool BackReleased() const { return _backReleased; }
    bool KeyPressed(SDL_Scancode key) const { return _pressed.count(key) != 0; }
    bool KeyReleased(SDL_Scancode key) const { return _released.count(key) != 0; }
    // The pointer's last position in canvas units.
    Vec2 PointerPosition() const { return _pointer; }

    // The frame loop's side.
    void BeginFrame();
    void OnKeyDown(SDL_Scancode key, bool repeat);
    void OnKeyUp(SDL_Scancode key);
    void OnPointer(Vec2 position) { _pointer = position; }
    static bool IsBackKey(SDL_Scancode key)
    {
        return key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK;
    }

private:
    bool _backReleased = false;
    std::set<SDL_Scancode> _pressed;
    std::set<SDL_Scancode> _released;
    Vec2 _pointer;
};

} // namespace Platform
