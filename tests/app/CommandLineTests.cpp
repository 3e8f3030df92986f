/*
 * Checks how command-line arguments become the application's options, without starting the game.
 * Parse takes the arguments without the program name and either returns filled options or throws a
 * UsageError whose text names the problem. The usage and version texts are compared with the same
 * option names and the build's version.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using App::CommandLine;
using App::UsageError;

TEST(CommandLine, ReadsEveryOption)
{
    const App::AppOptions options = CommandLine::Parse(
        std::vector<std::string>{"--think", "0,50", "--time-scale", "4.5", "--prefs", "/tmp/p", "--windowed",
                                 "1280,720", "--ui-dump", "/tmp/d.json", "--memory-report", "/tmp/m.json"});

    // Asserted before the dereferences below, since the think bounds and the window size are
    // optional and reading an empty one is undefined.
    ASSERT_TRUE(options.Think);
    EXPECT_EQ(options.Think->Min, 0);
    EXPECT_EQ(options.Think->Max, 50);
    EXPECT_DOUBLE_EQ(options.TimeScale, 4.5);
    EXPECT_EQ(options.PreferencesFolder, std::filesystem::path("/tmp/p"));
    ASSERT_TRUE(options.Windowed);
    EXPECT_EQ(options.Windowed->Width, 1280);
    EXPECT_EQ(options.Windowed->Height, 720);
    EXPECT_EQ(options.UiDump, std::filesystem::path("/tmp/d.json"));
    EXPECT_EQ(options.MemoryReport, std::filesystem::path("/tmp/m.json"));
}

TEST(CommandLine, NothingGivenMeansTheGameAsShipped)
{
    const App::AppOptions options = CommandLine::Parse(std::vector<std::string>{});

    EXPECT_FALSE(options.Think);
    // The time scale has a neutral default of 1 where the other options here are simply empty.
    EXPECT_DOUBLE_EQ(options.TimeScale, 1.0);
    EXPECT_FALSE(options.PreferencesFolder);
    EXPECT_FALSE(options.Windowed);
    EXPECT_FALSE(options.UiDump);
    EXPECT_FALSE(options.MemoryReport);
}

TEST(CommandLine, RejectsWhatItDoesNotUnderstand)
{
    // Covers missing values, too few or too many numbers, bounds out of order, values out of range
    // and a stray argument. The nan case matters because nan compares false with every number, so
    // a check for values of 0 or less alone would let it through.
    const std::vector<std::vector<std::string>> bad = {
        {"--fast"},
        {"--think"},
        {"--think", "900"},
        {"--think", "1000,900"},
        {"--think", "-5,10"},
        {"--think", "a,b"},
        {"--time-scale", "0"},
        {"--time-scale", "-2"},
        {"--time-scale", "fast"},
        {"--time-scale", "nan"},
        {"--windowed", "1280x720"},
        {"--windowed", "10,10"},
        {"--windowed", "1280,720,3"},
        {"--prefs", ""},
        {"--ui-dump"},
        {"--memory-report"},
        {"game.json"},
    };
    for (const auto& arguments : bad)
    {
        EXPECT_THROW(CommandLine::Parse(arguments), UsageError) << arguments[0];
    }
}

TEST(CommandLine, TheUsageNamesEveryOption)
{
    const std::string usage = CommandLine::Usage("belote");
    for (const char* option : {"--think MIN,MAX", "--time-scale K", "--prefs DIR", "--windowed W,H",
                               "--ui-dump FILE", "--memory-report FILE"})
    {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

TEST(CommandLine, VersionAndHelpAreReadAndTheVersionIsTheProjects)
{
    EXPECT_TRUE(CommandLine::Parse(std::vector<std::string>{"--version"}).ShowVersion);
    EXPECT_TRUE(CommandLine::Parse(std::vector<std::string>{"--help"}).ShowUsage);
    EXPECT_TRUE(CommandLine::Parse(std::vector<std::string>{"-h"}).ShowUsage);
    EXPECT_FALSE(CommandLine::Parse(std::vector<std::string>{}).ShowVersion);
    EXPECT_EQ(CommandLine::Version(), std::string("belote ") + BELOTE_VERSION);
    EXPECT_NE(CommandLine::Usage("belote").find("--version"), std::string::npos);
}

// Looks for each reason as a part of the message, so the text around it may change but the option
// and the accepted range must stay.
TEST(CommandLine, AUsageErrorSaysWhatIsWrong)
{
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--fast"}, "--fast"},
        {{"--ui-dump"}, "--ui-dump"},
        {{"--think", "1000,900"}, "--think expects 0 <= MIN <= MAX"},
        {{"--time-scale", "0"}, "--time-scale expects a number above 0 and at most 1000, not \"0\""},
        {{"--windowed", "10,10"}, "--windowed expects a size from 320,180 to 16384,16384"},
        {{"--version=2"}, "--version"},
        {{"game.json"}, "game.json"},
    };
    for (const auto& [arguments, reason] : cases)
    {
        try
        {
            CommandLine::Parse(arguments);
            // Reached only when Parse returns normally; without it an accepted bad argument would
            // pass unnoticed. An exception of another type is not caught here and fails the test
            // through the framework.
            ADD_FAILURE() << arguments[0] << " was accepted";
        }
        catch (const UsageError& error)
        {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}
