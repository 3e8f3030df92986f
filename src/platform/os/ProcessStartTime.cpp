#include "platform/os/ProcessStartTime.h"

#if defined(__linux__)
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#endif

namespace Platform
{

#if defined(__linux__)
std::optional<double> MillisecondsSinceProcessStart()
{
    // The start time is the 22nd field of /proc/self/stat, in clock ticks since boot; the name (2nd)
    // may hold spaces, so the fields are counted from the state (3rd), just after its ")".
    std::ifstream stat("/proc/self/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto afterName = text.rfind(')');
    if (afterName == std::string::npos || afterName + 2 > text.size())
    {
        return std::nullopt;
    }
    std::istringstream fields(text.substr(afterName + 2));
    std::string field;
    int index = 2;
    while (index < 22 && fields >> field)
    {
        ++index;
    }
    if (index != 22)
    {
        return std::nullopt;
    }
    unsigned long long startTicks = 0;
    try
    {
        startTicks = std::stoull(field);
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
    timespec now{};
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0 || ticksPerSecond <= 0)
    {
        return std::nullopt;
    }
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(startTicks) * 1000.0 / static_cast<double>(ticksPerSecond);
}
#else
std::optional<double> MillisecondsSinceProcessStart()
{
    return std::nullopt;
}
#endif

} // namespace Platform
