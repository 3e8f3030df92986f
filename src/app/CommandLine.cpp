#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace App
{

namespace
{
int WholeNumber(std::string_view text, const std::string& option)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
    {
        throw UsageError(option + " expects whole numbers, not \"" + std::string(text) + "\"");
    }
    return value;
}

// "A,B" as two whole numbers.
std::pair<int, int> Pair(const std::string& text, const std::string& option)
{
    const auto comma = text.find(',');
    if (comma == std::string::npos)
    {
        throw UsageError(option + " expects two numbers separated by a comma, not \"" + text + "\"");
    }
    return {WholeNumber(std::string_view(text).substr(0, comma), option),
            WholeNumber(std::string_view(text).substr(comma + 1), option)};
}

double Real(const std::string& text, const std::string& option)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
    {
        throw UsageError(option + " expects a number, not \"" + text + "\"");
    }
    return value;
}
} // namespace

AppOptions CommandLine::Parse(const std::vector<std::string>& arguments)
{
    AppOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index)
    {
        const std::string& option = arguments[index];
        if (option == "--help" || option == "-h")
        {
            options.ShowUsage = true;
            continue;
        }
        if (option != "--think" && option != "--time-scale" && option != "--prefs" &&
            option != "--windowed" && option != "--ui-dump")
        {
            throw UsageError("Unknown option \"" + option + "\"");
        }
        if (index + 1 >= arguments.size())
        {
            throw UsageError(option + " needs a value");
        }
        const std::string& value = arguments[++index];
        if (option == "--think")
        {
            const auto [min, max] = Pair(value, option);
            if (min < 0 || max < min)
            {
                throw UsageError("--think expects 0 <= MIN <= MAX, not \"" + value + "\"");
            }
            options.Think = AppOptions::ThinkBounds{min, max};
        }
        else if (option == "--time-scale")
        {
            options.TimeScale = Real(value, option);
            if (!std::isfinite(options.TimeScale) || options.TimeScale <= 0.0 || options.TimeScale > 1000.0)
            {
                throw UsageError("--time-scale expects a number above 0 and at most 1000, not \"" + value +
                                 "\"");
            }
        }
        else if (option == "--prefs")
        {
            if (value.empty())
            {
                throw UsageError("--prefs expects a folder");
            }
            options.PreferencesFolder = value;
        }
        else if (option == "--windowed")
        {
            const auto [width, height] = Pair(value, option);
            if (width < 320 || height < 180 || width > 16384 || height > 16384)
            {
                throw UsageError("--windowed expects a size from 320,180 to 16384,16384, not \"" + value +
                                 "\"");
            }
            options.Windowed = AppOptions::WindowSize{width, height};
        }
        else
        {
            if (value.empty())
            {
                throw UsageError("--ui-dump expects a file");
            }
            options.UiDump = value;
        }
    }
    return options;
}

AppOptions CommandLine::Parse(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int index = 1; index < argc; ++index)
    {
        arguments.emplace_back(argv[index]);
    }
    return Parse(arguments);
}

std::string CommandLine::Usage(const std::string& program)
{
    return "Usage: " + program +
           " [options]\n"
           "  --think MIN,MAX   the computer players think between MIN and MAX milliseconds\n"
           "  --time-scale K    the interface's clock runs K times faster\n"
           "  --prefs DIR       keep preferences and the saved game in DIR\n"
           "  --windowed W,H    play in a window of W x H instead of fullscreen\n"
           "  --ui-dump FILE    keep a list of what is on screen in FILE (JSON)\n"
           "  --help            show this text\n";
}

} // namespace App
