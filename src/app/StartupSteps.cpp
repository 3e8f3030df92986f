/*
 * Times the start-up by storing, at each mark, the milliseconds since the previous one, and joins
 * them into one line.
 */
#include "app/StartupSteps.h"

#include <fmt/format.h>

namespace App
{

void StartupSteps::Mark(std::string_view step)
{
    // Read once and reused as the next start, so no time falls between two steps.
    const Clock::time_point now = Clock::now();
    _steps.push_back({std::string(step), std::chrono::duration<double, std::milli>(now - _last).count()});
    _last = now;
}

std::string StartupSteps::Summary() const
{
    std::string text;
    for (const Step& step : _steps)
    {
        text += fmt::format("{}{} {:.1f} ms", text.empty() ? "" : ", ", step.Name, step.Milliseconds);
    }
    return text;
}

} // namespace App
