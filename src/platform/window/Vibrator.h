#pragma once

#include <SDL.h>

namespace Platform
{

// The device's vibration through SDL haptics; a no-op where there is none (most desktops).
class Vibrator
{
public:
    Vibrator();
    virtual ~Vibrator();
    Vibrator(const Vibrator&) = delete;
    Vibrator& operator=(const Vibrator&) = delete;

    bool IsAvailable() const { return _haptic != nullptr; }
    // Virtual so that a test can hear a vibration where no device shakes.
    virtual void Vibrate(double seconds = 0.4, float strength = 0.75f);

private:
    SDL_Haptic* _haptic = nullptr;
    bool _started = false;
};

} // namespace Platform
