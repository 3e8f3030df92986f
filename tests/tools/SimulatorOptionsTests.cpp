/*
 * Pins how the simulator's arguments become either a set of options or one error text. Parse
 * returns a variant: the tests of accepted input take the options out with std::get, which throws
 * and so fails the test if the parser refused, while the table of wrong arguments expects the
 * string and compares it in full. Between them they fix the defaults, the two ways to attach a
 * value, the ranges, and which options need or exclude one another.
 */
#include "SimulatorOptions.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Belot::Engine::Players::PlayerPosition;
using BeloteSim::SimulatorOptions;
using BeloteSim::SimulatorOptionsParser;

namespace
{

// Takes a vector so that a test can write the arguments as a braced list. The views refer to
// string literals, which outlive the call.
std::variant<SimulatorOptions, std::string> Parse(std::vector<std::string_view> arguments)
{
    return SimulatorOptionsParser::Parse(arguments);
}

} // namespace

TEST(SimulatorOptions, NoArgumentsGiveOneGameToTheDefaultTarget)
{
    // The empty braces make an empty vector: the list starts at the first option and holds no
    // program name.
    const auto options = std::get<SimulatorOptions>(Parse({}));

    EXPECT_EQ(options.Games, 1);
    // No seed differs from seed 0, which is a value a user may give, so the option stays empty
    // instead of holding a number.
    EXPECT_FALSE(options.Seed.has_value());
    EXPECT_EQ(options.Target, 1001);
    EXPECT_TRUE(options.Declarations);
    EXPECT_EQ(options.FirstToPlay, PlayerPosition::South);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(options.Seats, (std::array<std::string, 4>{"bot", "bot", "bot", "bot"}));
    EXPECT_FALSE(options.Json);
    EXPECT_FALSE(options.ViaServer);
    EXPECT_EQ(options.ThinkMin, 0);
    EXPECT_EQ(options.ThinkMax, 0);
    EXPECT_FALSE(options.TraceFile.has_value());
    EXPECT_FALSE(options.SaveAfterCards.has_value());
    EXPECT_FALSE(options.ResumeFile.has_value());
}

TEST(SimulatorOptions, VsSeatsOneKindForSouthNorthAndAnotherForEastWest)
{
    const auto options = std::get<SimulatorOptions>(Parse({"--vs", "bot,random"}));

    // The seats alternate between the pairs: indexes 0 and 2 are South and North, 1 and 3 are East
    // and West. So bot,random gives bot, random, bot, random.
    EXPECT_EQ(options.Seats, (std::array<std::string, 4>{"bot", "random", "bot", "random"}));
    EXPECT_EQ(std::get<SimulatorOptions>(Parse({"--vs=dummy,bot"})).Seats,
              (std::array<std::string, 4>{"dummy", "bot", "dummy", "bot"}));
}

TEST(SimulatorOptions, ServerRunsReadTheirOptions)
{
    // --save-after takes two arguments, the count and the file. The --games behind them shows that
    // the parser moves past both before it reads the next option.
    const auto options =
        std::get<SimulatorOptions>(Parse({"--via-server", "--think", "5,20", "--trace=run.jsonl",
                                          "--save-after", "13", "game.json", "--games", "2"}));

    EXPECT_TRUE(options.ViaServer);
    EXPECT_EQ(options.ThinkMin, 5);
    EXPECT_EQ(options.ThinkMax, 20);
    EXPECT_EQ(options.TraceFile, "run.jsonl");
    EXPECT_EQ(options.SaveAfterCards, 13);
    EXPECT_EQ(options.SaveFile, "game.json");
    EXPECT_EQ(options.Games, 2);
    // With the equals sign only the count is attached; the file is still the next argument.
    EXPECT_EQ(std::get<SimulatorOptions>(Parse({"--via-server", "--save-after=4", "g.json"})).SaveAfterCards,
              4);
}

TEST(SimulatorOptions, AResumeNamesItsFile)
{
    // --vs and --json go together with --resume, whereas the table below has --games and --target
    // refused beside it.
    const auto options =
        std::get<SimulatorOptions>(Parse({"--resume", "saved.json", "--vs", "bot,dummy", "--json"}));

    EXPECT_EQ(options.ResumeFile, "saved.json");
    EXPECT_EQ(options.Seats, (std::array<std::string, 4>{"bot", "dummy", "bot", "dummy"}));
    EXPECT_TRUE(options.Json);
}

TEST(SimulatorOptions, EveryOptionIsReadInBothForms)
{
    // The two forms are mixed in one list, so a value taken from the wrong argument would shift
    // the options that follow.
    const auto options = std::get<SimulatorOptions>(
        Parse({"--games", "25", "--seed=18446744073709551615", "--target", "201", "--declarations=off",
               "--first", "west", "--seats", "dummy,random,dummy,random", "--json"}));

    EXPECT_EQ(options.Games, 25);
    // This is 2^64 - 1, the largest unsigned 64-bit value. Reading it through a signed 64-bit
    // integer or a double would not keep it exact.
    EXPECT_EQ(options.Seed, 18446744073709551615ull);
    EXPECT_EQ(options.Target, 201);
    EXPECT_FALSE(options.Declarations);
    EXPECT_EQ(options.FirstToPlay, PlayerPosition::West);
    EXPECT_EQ(options.Seats, (std::array<std::string, 4>{"dummy", "random", "dummy", "random"}));
    EXPECT_TRUE(options.Json);
}

// One row of the table: the arguments, which also give the test its name, and the full text of the
// refusal.
struct WrongCase
{
    std::vector<std::string_view> arguments;
    std::string reason;
};

// It stands in the global namespace like WrongCase, because GoogleTest looks for it there when it
// prints a failing row.
void PrintTo(const WrongCase& c, std::ostream* out)
{
    *out << TestSupport::Joined(c.arguments) + " is refused: " + c.reason;
}

// Empty because the parser needs no setup; it ties the row type to the suite.
class WrongArguments : public testing::TestWithParam<WrongCase>
{
};

TEST_P(WrongArguments, AreRefusedWithTheirReason)
{
    const auto parsed = Parse(GetParam().arguments);
    // This has to stop the test: reading the string out of a variant that holds options would
    // throw on the next line.
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    // The whole text is compared, so rewording a message in the parser means changing its rows
    // here.
    EXPECT_EQ(std::get<std::string>(parsed), GetParam().reason);
}

// Targets 0 and 1000001 lie just outside the range 1 to 1000000, and 99999999999 does not fit a
// 32-bit int and must be refused, not wrapped. South with a capital fails where west was read
// above, so case counts. The row with two commas in a row has four fields, one of them empty. The
// conflict rows judge whether an option is present, not its value: --think 0,0 and --vs bot,bot
// repeat the defaults and are still refused.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, WrongArguments,
    testing::Values(
        WrongCase{{"--games", "0"}, "wrong value '0' for --games (a whole number from 1)"},
        WrongCase{{"--games", "2.5"}, "wrong value '2.5' for --games (a whole number from 1)"},
        WrongCase{{"--games", "99999999999"},
                  "wrong value '99999999999' for --games (a whole number from 1)"},
        WrongCase{{"--target"}, "--target needs a value"},
        WrongCase{{"--target", "0"}, "wrong value '0' for --target (a whole number from 1 to 1000000)"},
        WrongCase{{"--target", "1000001"},
                  "wrong value '1000001' for --target (a whole number from 1 to 1000000)"},
        WrongCase{{"--seed", "-4"}, "wrong value '-4' for --seed (a whole number from 0)"},
        WrongCase{{"--declarations", "yes"}, "wrong value 'yes' for --declarations (on or off)"},
        WrongCase{{"--first", "South"}, "wrong value 'South' for --first (south, east, north or west)"},
        WrongCase{{"--seats", "random,random,random"},
                  "wrong value 'random,random,random' for --seats (four of bot|expert|dummy|random, "
                  "comma-separated)"},
        WrongCase{{"--seats", "random,,random,random"},
                  "wrong value 'random,,random,random' for --seats (four of bot|expert|dummy|random, "
                  "comma-separated)"},
        WrongCase{{"--json=1"}, "--json takes no value"},
        WrongCase{{"--speed", "9"}, "unknown option --speed"}, WrongCase{{"games"}, "unknown option games"},
        WrongCase{{"--vs", "bot"},
                  "wrong value 'bot' for --vs (two of bot|expert|dummy|random, comma-separated: South-North, "
                  "East-West)"},
        WrongCase{{"--vs", "bot,genius"},
                  "wrong value 'bot,genius' for --vs (two of bot|expert|dummy|random, comma-separated: "
                  "South-North, "
                  "East-West)"},
        WrongCase{{"--via-server", "--think", "20,5"},
                  "wrong value '20,5' for --think (MIN,MAX milliseconds with 0 <= MIN <= MAX)"},
        WrongCase{{"--via-server", "--think", "-1,5"},
                  "wrong value '-1,5' for --think (MIN,MAX milliseconds with 0 <= MIN <= MAX)"},
        WrongCase{{"--via-server", "--think", "900"},
                  "wrong value '900' for --think (MIN,MAX milliseconds with 0 <= MIN <= MAX)"},
        WrongCase{{"--via-server", "--save-after", "0", "f"},
                  "wrong value '0' for --save-after (a whole number of cards from 1, then a file)"},
        WrongCase{{"--via-server", "--save-after", "3"}, "--save-after needs a number of cards and a file"},
        WrongCase{{"--via-server=yes"}, "--via-server takes no value"},
        WrongCase{{"--trace", "t.jsonl"}, "--trace needs --via-server"},
        WrongCase{{"--think", "0,0"}, "--think needs --via-server"},
        WrongCase{{"--save-after", "3", "f"}, "--save-after needs --via-server"},
        WrongCase{{"--via-server", "--seats", "bot,bot,bot,bot"}, "--seats cannot be used with --via-server"},
        WrongCase{{"--via-server", "--vs", "bot,bot"}, "--vs cannot be used with --via-server"},
        WrongCase{{"--via-server", "--first", "east"}, "--first cannot be used with --via-server"},
        WrongCase{{"--via-server", "--json"}, "--json cannot be used with --via-server (use --trace)"},
        WrongCase{{"--via-server", "--resume", "f"}, "--resume cannot be used with --via-server"},
        WrongCase{{"--resume", "f", "--games", "2"}, "--games cannot be used with --resume"},
        WrongCase{{"--resume", "f", "--target", "501"}, "--target cannot be used with --resume"},
        WrongCase{{"--resume="}, "wrong value '' for --resume (a file name)"}),
    TestSupport::NamedBy([](const WrongCase& c) { return TestSupport::Joined(c.arguments); }));
