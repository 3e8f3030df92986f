/*
 * Measures seconds since construction with SDL's performance counter, multiplied by a fixed scale;
 * a scale of zero or less becomes 1.
 */
#include "platform/loop/RealClock.h"

#include <SDL.h>

namespace Platform
{

RealClock::RealClock(double timeScale)
    : _timeScale(timeScale > 0.0 ? timeScale : 1.0), _start(SDL_GetPerformanceCounter()),
      _frequency(static_cast<double>(SDL_GetPerformanceFrequency()))
{
}

double RealClock::Now() const
{
    return static_cast<double>(SDL_GetPerformanceCounter() - _start) / _frequency * _timeScale;
}

} // namespace Platform
