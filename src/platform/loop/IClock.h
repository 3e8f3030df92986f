#pragma once

namespace Platform
{

// The interface's time, in seconds. The frame loop reads it once per frame; timers and tweens
// advance from it, never from sleeps, so a test can drive everything with a virtual clock.
class IClock
{
public:
    virtual ~IClock() = default;

    virtual double Now() const = 0;
    // Clock seconds per real second (the real clock can run faster for tests and impatient players).
    virtual double TimeScale() const = 0;
};

} // namespace Platform
