#pragma once

#include "platform/loop/IClock.h"

namespace Platform
{

// A clock that moves only when told: tests step frames and advance time without waiting.
class VirtualClock final : public IClock
{
public:
    explicit VirtualClock(double start = 0.0) : _now(start) {}

    double Now() const override { return _now; }
    double TimeScale() const override { return 1.0; }

    void Advance(double seconds) { _now += seconds; }
    void Set(double now) { _now = now; }

private:
    double _now;
};

} // namespace Platform
