#pragma once

#include <optional>

namespace Platform
{

// Milliseconds since the process started, as the system counts it (to its own resolution, 10 ms on
// Linux); none on a system that does not say.
std::optional<double> MillisecondsSinceProcessStart();

} // namespace Platform
