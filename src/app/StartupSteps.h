#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace App
{

// How long each step of the start-up took: each mark closes the step that began at the mark
// before it (the first at the recorder's making). Read out as "window 12.0 ms, fonts 3.1 ms, ...".
class StartupSteps
{
public:
    using Clock = std::chrono::steady_clock;

    StartupSteps() : _last(Clock::now()) {}
    explicit StartupSteps(Clock::time_point begun) : _last(begun) {}

    void Mark(std::string_view step);
    std::string Summary() const;

private:
    struct Step
    {
        std::string Name;
        double Milliseconds = 0.0;
    };

    Clock::time_point _last;
    std::vector<Step> _steps;
};

} // namespace App
