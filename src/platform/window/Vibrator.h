#pragma once

#include <SDL.h>

namespace Platform
{

// The device's vibration through SDL haptics; a no-op where there is none (most desktops).
class Vibrator
{
public:
    Vibrator();
    ~Vibrator();
    Vibrator(const Vibrator&) = delete;
    Vibrator& operator=(const Vibrator&) = delete;

    bool IsAvailable() const { return _haptic != nullptr; }
    void Vibrate(double seconds = 0.4, float strength = 0.75f);

private:
    SDL_Haptic* _haptic = nullptr;
    bool _started = false;
};

} // namespace Platform
