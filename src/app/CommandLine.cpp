/*
 * Turns the program's arguments into AppOptions, or throws a UsageError whose message can be shown
 * to the player. MakeApp describes the options to CLI11 and binds them to a ReadValues, parsing
 * fills that in, and Checked tests the ranges and copies over only what was given. The usage text
 * is produced from the same MakeApp, so an option added there appears in the help as well.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

namespace App
{

namespace
{
using Pair = std::pair<int, int>;

// What the command line reads before it is checked: CLI11 converts the numbers, the checks below
// say what a value must be.
struct ReadValues
{
    // These starting values only fill the place of an absent option: Checked asks the parser
    // whether the option was given and does not copy them otherwise.
    Pair Think{-1, -1};
    double TimeScale = 1.0;
    std::string Preferences;
    Pair Windowed{0, 0};
    std::string UiDump;
    std::string MemoryReport;
    bool Help = false;
    bool Version = false;
};

// The options keep references to the fields of values, so it must outlive any parsing with the
// returned app.
std::unique_ptr<CLI::App> MakeApp(ReadValues& values, const std::string& program)
{
    auto app =
        std::make_unique<CLI::App>("Belote: the French card game, against three computer players.", program);
    // Help and version are options of ours: main() prints them and decides the exit status.
    app->set_help_flag();
    // Options copy these defaults when they are added, so this has to precede the add_option
    // calls. A repeated option then counts with its last value.
    app->option_defaults()->take_last();
    // The pairs replace the take-last rule with Throw, so surplus numbers are refused; under
    // take-last, 1,2,3 would quietly become 2,3.
    app->add_option("--think", values.Think, "the computer players think between MIN and MAX milliseconds")
        ->type_name("MIN,MAX")
        ->delimiter(',')
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    app->add_option("--time-scale", values.TimeScale, "the interface's clock runs K times faster")
        ->type_name("K");
    app->add_option("--prefs", values.Preferences, "keep preferences and the saved game in DIR")
        ->type_name("DIR");
    app->add_option("--windowed", values.Windowed, "play in a window of W x H instead of fullscreen")
        ->type_name("W,H")
        ->delimiter(',')
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    app->add_option("--ui-dump", values.UiDump, "keep a list of what is on screen in FILE (JSON)")
        ->type_name("FILE");
    app->add_option("--memory-report", values.MemoryReport,
                    "write where the game's memory goes to FILE (JSON) as the game closes")
        ->type_name("FILE");
    // Refuses forms such as --help=false; Parse rewords the resulting error.
    app->add_flag("-h,--help", values.Help, "show this text")->disable_flag_override();
    app->add_flag("--version", values.Version, "show the game's version")->disable_flag_override();
    return app;
}

// Throws at the first value out of range, even when help or the version was also asked for.
// Options that were not given keep the defaults of AppOptions.
AppOptions Checked(const CLI::App& app, const ReadValues& values)
{
    AppOptions options;
    options.ShowUsage = values.Help;
    options.ShowVersion = values.Version;
    if (app.count("--think"))
    {
        const auto [min, max] = values.Think;
        // Equal bounds are allowed: 0,0 and 500,500 pass, while 5,3 and -1,4 are refused.
        if (min < 0 || max < min)
        {
            throw UsageError("--think expects 0 <= MIN <= MAX, not \"" + std::to_string(min) + "," +
                             std::to_string(max) + "\"");
        }
        options.Think = AppOptions::ThinkBounds{min, max};
    }
    if (app.count("--time-scale"))
    {
        // NaN makes both comparisons false, so only the isfinite test stops it.
        if (!std::isfinite(values.TimeScale) || values.TimeScale <= 0.0 || values.TimeScale > 1000.0)
        {
            // Quotes the text as it was typed; std::to_string would show -1e-9 as -0.000000.
            throw UsageError("--time-scale expects a number above 0 and at most 1000, not \"" +
                             app.get_option("--time-scale")->as<std::string>() + "\"");
        }
        options.TimeScale = values.TimeScale;
    }
    if (app.count("--prefs"))
    {
        // An option given with an empty value is an error, not the same as leaving it out; the two
        // file options below follow the same rule.
        if (values.Preferences.empty())
        {
            throw UsageError("--prefs expects a folder");
        }
        options.PreferencesFolder = values.Preferences;
    }
    if (app.count("--windowed"))
    {
        const auto [width, height] = values.Windowed;
        // Both limits are inclusive: 320,180 is accepted and 319,180 is not.
        if (width < 320 || height < 180 || width > 16384 || height > 16384)
        {
            throw UsageError("--windowed expects a size from 320,180 to 16384,16384, not \"" +
                             std::to_string(width) + "," + std::to_string(height) + "\"");
        }
        options.Windowed = AppOptions::WindowSize{width, height};
    }
    if (app.count("--ui-dump"))
    {
        if (values.UiDump.empty())
        {
            throw UsageError("--ui-dump expects a file");
        }
        options.UiDump = values.UiDump;
    }
    if (app.count("--memory-report"))
    {
        if (values.MemoryReport.empty())
        {
            throw UsageError("--memory-report expects a file");
        }
        options.MemoryReport = values.MemoryReport;
    }
    return options;
}
} // namespace

AppOptions CommandLine::Parse(const std::vector<std::string>& arguments)
{
    ReadValues values;
    const auto app = MakeApp(values, "belote");
    // CLI11 takes arguments from the back of the vector, so they go in reversed: --windowed
    // 800,600 is passed as "800,600", "--windowed".
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try
    {
        app->parse(reversed);
    }
    catch (const CLI::ParseError& error)
    {
        // CLI11 names a flag given a value without its dashes.
        const std::string what = error.what();
        // The text must match CLI11's wording exactly. For --version=1 the part before it is
        // "version", which becomes "--version takes no value"; any other message is passed on
        // unchanged.
        const std::string_view refusal = " was given a disallowed flag override";
        if (what.ends_with(refusal))
        {
            throw UsageError("--" + what.substr(0, what.size() - refusal.size()) + " takes no value");
        }
        throw UsageError(what);
    }
    return Checked(*app, values);
}

AppOptions CommandLine::Parse(int argc, char** argv)
{
    std::vector<std::string> arguments;
    // Starts at 1 because argv[0] is the program and not an option.
    for (int index = 1; index < argc; ++index)
    {
        arguments.emplace_back(argv[index]);
    }
    return Parse(arguments);
}

std::string CommandLine::Usage(const std::string& program)
{
    // Nothing is parsed here; the values exist only because the options need something to bind to.
    ReadValues values;
    return MakeApp(values, program)->help();
}

std::string CommandLine::Version()
{
    return std::string("belote ") + BELOTE_VERSION;
}

} // namespace App
