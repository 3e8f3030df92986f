/*
 * Opens the first haptic device once and keeps it; a failure at any step leaves the handle null,
 * which turns Vibrate into nothing.
 */
#include "platform/window/Vibrator.h"

#include <algorithm>

namespace Platform
{

Vibrator::Vibrator()
{
    _started = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!_started || SDL_NumHaptics() < 1)
    {
        return;
    }
    _haptic = SDL_HapticOpen(0);
    if (_haptic && SDL_HapticRumbleInit(_haptic) != 0)
    {
        SDL_HapticClose(_haptic);
        _haptic = nullptr;
    }
}

Vibrator::~Vibrator()
{
    if (_haptic)
    {
        SDL_HapticClose(_haptic);
    }
    // Left only if the start succeeded, to keep SDL's count balanced, and after the device is
    // closed.
    if (_started)
    {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void Vibrator::Vibrate(double seconds, float strength)
{
    if (_haptic)
    {
        SDL_HapticRumblePlay(_haptic, std::clamp(strength, 0.0f, 1.0f),
                             static_cast<Uint32>(std::max(0.0, seconds) * 1000.0));
    }
}

} // namespace Platform
