#pragma once

#include "platform/loop/IClock.h"

#include <cstdint>

namespace Platform
{

// The monotonic performance counter, optionally running K times faster (--time-scale K).
class RealClock final : public IClock
{
public:
    explicit RealClock(double timeScale = 1.0);

    double Now() const override;
    double TimeScale() const override { return _timeScale; }

private:
    double _timeScale;
    std::uint64_t _start;
    double _frequency;
};

} // namespace Platform
