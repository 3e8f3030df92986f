#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Network
{

// The moment the application went to the background, as it is stored: a JSON string holding the
// local date and time in ISO 8601 round-trip form with the local offset, for example
// "2024-03-05T17:04:09.1234567+01:00" with the quotes (up to seven fractional digits, trailing
// zeros dropped, no fraction at all when it is zero).
class BackgroundTime
{
public:
    using TimePoint = std::chrono::system_clock::time_point;

    BackgroundTime() = delete;

    // The stored text of a moment, shown at the given offset from UTC.
    static std::string ToJson(TimePoint moment, std::chrono::minutes utcOffset);
    // The same at the device's local offset for that moment.
    static std::string ToJson(TimePoint moment);

    // The moment a stored text names. Accepts the text with or without its quotes, any number of
    // fractional digits (beyond seven they are ignored), an offset as +hh:mm, +hhmm or Z, and no
    // offset at all (then the time is taken as local). Anything else gives nothing.
    static std::optional<TimePoint> Parse(std::string_view text);

    // The device's offset from UTC at a moment (daylight saving time included).
    static std::chrono::minutes LocalUtcOffset(TimePoint moment);
};

} // namespace Network
