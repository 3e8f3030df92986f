/*
 * Turns the command line into a SimulatorOptions, or into one sentence saying why it was refused.
 * Parse registers every option with CLI11 and attaches a callback to each valued one; the
 * callbacks run inside app.parse and fill three locals they share: the options, the names given
 * and the first wrong value. Small readers turn text into numbers, seats and player kinds and
 * report failure by an empty result, not by an exception. Once all arguments are read,
 * CheckCombination refuses options that do not go together, so it sees only values that passed
 * their own checks.
 */
#include "SimulatorOptions.h"

#include "SeatFactory.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace BeloteSim
{

using Belot::Engine::Players::PlayerPosition;

namespace
{

// Reads the whole text as one decimal number or gives nothing. from_chars skips no spaces and
// accepts no plus sign, and it stops at the first character that does not fit, so "12x" leaves
// position short of end and is refused. A number too large for the type comes back as an error and
// is refused as well.
template <typename Number> std::optional<Number> ReadNumber(std::string_view text)
{
    Number value{};
    const auto* end = text.data() + text.size();
    const auto [position, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || position != end)
    {
        return std::nullopt;
    }
    return value;
}

std::optional<PlayerPosition> ReadSeat(std::string_view text)
{
    if (text == "south")
    {
        return PlayerPosition::South;
    }
    if (text == "east")
    {
        return PlayerPosition::East;
    }
    if (text == "north")
    {
        return PlayerPosition::North;
    }
    if (text == "west")
    {
        return PlayerPosition::West;
    }
    return std::nullopt;
}

// Two comma-separated whole numbers.
std::optional<std::pair<int, int>> ReadPair(std::string_view text)
{
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
    {
        return std::nullopt;
    }
    const auto first = ReadNumber<int>(text.substr(0, comma));
    // Everything after the first comma must be a single number, so "1,2,3" fails here on "2,3".
    const auto second = ReadNumber<int>(text.substr(comma + 1));
    if (!first || !second)
    {
        return std::nullopt;
    }
    return std::make_pair(*first, *second);
}

// Cuts the text at its commas into exactly four known kinds, stored in the order South, East,
// North, West.
std::optional<std::array<std::string, 4>> ReadSeats(std::string_view text)
{
    std::array<std::string, 4> seats;
    std::size_t count = 0;
    while (true)
    {
        const auto comma = text.find(',');
        const auto kind = text.substr(0, comma);
        // The count is tested before the store below, so a fifth kind, or a comma after the
        // fourth, is refused and never written past the array.
        if (count == seats.size() || !SeatFactory::IsKnown(kind))
        {
            return std::nullopt;
        }
        seats[count++] = std::string(kind);
        if (comma == std::string_view::npos)
        {
            break;
        }
        // Dropping the kind and its comma lets the next pass start at the following kind; the last
        // kind has no comma and leaves the loop above.
        text.remove_prefix(comma + 1);
    }
    if (count != seats.size())
    {
        return std::nullopt;
    }
    return seats;
}

// The arguments as CLI11 reads them: last first. A valued option written "--name=" keeps its empty
// value (CLI11 alone would take the next argument instead), so that it is refused as such.
std::vector<std::string> CommandLineArguments(std::span<const std::string_view> arguments,
                                              const std::set<std::string_view>& flags)
{
    std::vector<std::string> reversed;
    for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument)
    {
        if (argument->starts_with("--") && argument->size() > 3 &&
            argument->find('=') == argument->size() - 1 &&
            !flags.contains(argument->substr(0, argument->size() - 1)))
        {
            // The list is reversed, so the empty value goes in before its name: "--games="
            // followed by "--json" becomes "--json", "", "--games", and CLI11, taking from the
            // back, meets the name first and then its empty value. Flags are left as written,
            // because a separate empty text after a flag would not belong to it.
            reversed.emplace_back();
            reversed.emplace_back(argument->substr(0, argument->size() - 1));
            continue;
        }
        reversed.emplace_back(*argument);
    }
    return reversed;
}

// CLI11's reason for an option without its value or a flag given one, in the simulator's words.
std::string ReasonOf(const CLI::ParseError& error)
{
    const std::string what = error.what();
    // The message starts with the option's name, which ends at the first colon or space.
    const std::string name = what.substr(0, what.find_first_of(": "));
    if (what.ends_with(" was given a disallowed flag override"))
    {
        // CLI11 names a flag without its dashes.
        return (name.starts_with("--") ? name : "--" + name) + " takes no value";
    }
    // This test comes before the general one for a missing value, which would otherwise speak of
    // one value where this option takes two.
    if (name == "--save-after")
    {
        return "--save-after needs a number of cards and a file";
    }
    if (name.starts_with("--") && what.ends_with(" missing"))
    {
        return name + " needs a value";
    }
    return what;
}

} // namespace

// Gives the options or the reason for refusal, never both. Help and Version are ordinary flags
// here, so a wrong value beside them still gives its reason: "--help --games 0" is refused.
std::variant<SimulatorOptions, std::string>
SimulatorOptionsParser::Parse(std::span<const std::string_view> arguments)
{
    SimulatorOptions options;
    std::set<std::string> given;
    // The first wrong value, reported as the whole run's reason.
    std::optional<std::string> wrongValue;

    CLI::App app("Plays whole games of Belote headless and reports them.", "belote-sim");
    // Help and version are options of ours: the run prints them on its own streams.
    app.set_help_flag();
    // New options copy these defaults when they are added, so this has to come before the first of
    // them. With "--games 5 --games 9" the reader sees only 9.
    app.option_defaults()->take_last();
    std::set<std::string_view> flags;
    for (auto [name, flag] :
         {std::pair{"--json", &options.Json}, std::pair{"--help", &options.Help},
          std::pair{"--version", &options.Version}, std::pair{"--via-server", &options.ViaServer},
          std::pair{"--duplicate", &options.Duplicate}})
    {
        // CLI11 writes straight into the field behind the pointer. Without the override ban,
        // "--json=false" would be accepted as a value for the flag.
        app.add_flag(name, *flag)->disable_flag_override();
        flags.insert(name);
    }
    // Each valued option reads its text with the reader below; the first reason given wins.
    const auto valued = [&](const char* name, const char* expected, auto read)
    {
        // The callback runs later, inside app.parse, and keeps name and expected as bare pointers,
        // so the texts behind them must live until then. A reader stores its value and returns
        // whether it is acceptable.
        return app.add_option_function<std::string>(
            name,
            [&options, &given, &wrongValue, name, expected, read](const std::string& value)
            {
                given.insert(name);
                // After one wrong value the remaining readers are skipped, which keeps the first
                // reason from being overwritten.
                if (!wrongValue && !read(options, value))
                {
                    wrongValue = fmt::format("wrong value '{}' for {} ({})", value, name, expected);
                }
            });
    };
    valued("--games", "a whole number from 1",
           [](SimulatorOptions& into, std::string_view value)
           {
               const auto number = ReadNumber<int>(value);
               // A number out of range, or the 0 standing for unreadable text, may be stored here,
               // but the false result makes Parse return the reason instead of these options.
               into.Games = number.value_or(0);
               return number && *number >= 1;
           });
    // The default of 0, one thread per core, is reached only by leaving the option out; "--jobs 0"
    // is refused.
    valued("--jobs", "a whole number from 1 to 1024",
           [](SimulatorOptions& into, std::string_view value)
           {
               const auto number = ReadNumber<int>(value);
               into.Jobs = number.value_or(0);
               return number && *number >= 1 && *number <= 1024;
           });
    // Totals stay a few hundred points above the target, so a target below a million keeps them far
    // from overflowing; a saved game holds no more either.
    valued("--target", "a whole number from 1 to 1000000",
           [](SimulatorOptions& into, std::string_view value)
           {
               const auto number = ReadNumber<int>(value);
               into.Target = number.value_or(0);
               return number && *number >= 1 && *number <= 1'000'000;
           });
    valued("--seed", "a whole number from 0",
           [](SimulatorOptions& into, std::string_view value)
           {
               // Reading an unsigned type refuses a minus sign, so "-1" does not wrap round to a
               // huge seed. The largest seed accepted is 18446744073709551615.
               into.Seed = ReadNumber<std::uint64_t>(value);
               return into.Seed.has_value();
           });
    valued("--declarations", "on or off",
           [](SimulatorOptions& into, std::string_view value)
           {
               into.Declarations = value == "on";
               return value == "on" || value == "off";
           });
    valued("--first", "south, east, north or west",
           [](SimulatorOptions& into, std::string_view value)
           {
               const auto seat = ReadSeat(value);
               into.FirstToPlay = seat.value_or(PlayerPosition::South);
               return seat.has_value();
           });
    // This needs a named variable: the callback holds only the pointer from c_str(), and a
    // temporary string would be gone before app.parse uses it.
    const std::string fourKinds = "four of " + SeatFactory::KnownKinds() + ", comma-separated";
    valued("--seats", fourKinds.c_str(),
           [](SimulatorOptions& into, std::string_view value)
           {
               const auto seats = ReadSeats(value);
               if (seats)
               {
                   into.Seats = *seats;
               }
               return seats.has_value();
           });
    const std::string twoKinds =
        "two of " + SeatFactory::KnownKinds() + ", comma-separated: South-North, East-West";
    valued("--vs", twoKinds.c_str(),
           [](SimulatorOptions& into, std::string_view value)
           {
               const auto comma = value.find(',');
               const auto southNorth = value.substr(0, comma);
               // Without a comma, comma + 1 would wrap to 0 and substr would return the whole
               // value, making a lone "bot" look like both teams.
               const auto eastWest =
                   comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
               if (comma == std::string_view::npos || !SeatFactory::IsKnown(southNorth) ||
                   !SeatFactory::IsKnown(eastWest))
               {
                   return false;
               }
               // Partners sit at indexes 0 and 2 (South, North) and 1 and 3 (East, West), so the
               // two kinds alternate.
               into.Seats = {std::string(southNorth), std::string(eastWest), std::string(southNorth),
                             std::string(eastWest)};
               return true;
           });
    valued("--think", "MIN,MAX milliseconds with 0 <= MIN <= MAX",
           [](SimulatorOptions& into, std::string_view value)
           {
               const auto bounds = ReadPair(value);
               // ReadPair accepts negative numbers, so the range is checked here. A maximum no
               // smaller than a non-negative minimum needs no test of its own: "0,0" passes,
               // "500,100" does not.
               if (!bounds || bounds->first < 0 || bounds->second < bounds->first)
               {
                   return false;
               }
               into.ThinkMin = bounds->first;
               into.ThinkMax = bounds->second;
               return true;
           });
    // Both fields are optionals, so their being set later tells that the option was given. Each
    // callback copies its pointer, since the loop's variables are gone by the time app.parse calls
    // it.
    for (auto [name, file] :
         {std::pair{"--trace", &options.TraceFile}, std::pair{"--resume", &options.ResumeFile}})
    {
        valued(name, "a file name",
               [file = file](SimulatorOptions&, std::string_view value)
               {
                   *file = std::string(value);
                   return !value.empty();
               });
    }
    app.add_option_function<std::vector<std::string>>(
           "--save-after",
           [&](const std::vector<std::string>& values)
           {
               given.insert("--save-after");
               // Keeps the size() - 2 below from wrapping round on a short list; value_or keeps an
               // earlier reason if there is one.
               if (values.size() < 2)
               {
                   wrongValue = wrongValue.value_or("--save-after needs a number of cards and a file");
                   return;
               }
               // The last of the option's pairs counts, as for every other option.
               const std::string& cardsText = values[values.size() - 2];
               // The values of repeated options arrive in one list: "--save-after 5 a --save-after
               // 8 b" gives 5, a, 8, b, of which 8 and b count.
               const std::string& file = values.back();
               const auto cards = ReadNumber<int>(cardsText);
               if (wrongValue)
               {
                   return;
               }
               if (!cards || *cards < 1)
               {
                   wrongValue =
                       fmt::format("wrong value '{}' for --save-after (a whole number of cards from 1, "
                                   "then a file)",
                                   cardsText);
               }
               else if (file.starts_with("--"))
               {
                   // With "--save-after 12 --json" the next option can be taken for the file name,
                   // so a name starting with two dashes counts as a forgotten file.
                   wrongValue = "--save-after needs a number of cards and a file";
               }
               options.SaveAfterCards = cards;
               options.SaveFile = file;
           })
        ->expected(2)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);

    try
    {
        auto reversed = CommandLineArguments(arguments, flags);
        // The callbacks run during this call; before it, options holds only defaults and given is
        // empty.
        app.parse(reversed);
    }
    catch (const CLI::ExtrasError&)
    {
        // ExtrasError is itself a ParseError, so it must be caught first. Both handlers return
        // before wrongValue is looked at: "--games 0 --foo" reports the unknown option, not the
        // wrong number.
        return "unknown option " + app.remaining().front();
    }
    catch (const CLI::ParseError& error)
    {
        return ReasonOf(error);
    }
    if (wrongValue)
    {
        return *wrongValue;
    }
    return CheckCombination(options, given);
}

// Returns the options unchanged, or the first conflict found. Valued options are looked up by name
// in given, because a value equal to the default would not show in the options: "--target 1001"
// with --resume is still refused. Flags are not recorded there and are tested by their fields. The
// names in these lists must match the registered ones exactly, or the check silently passes.
std::variant<SimulatorOptions, std::string>
SimulatorOptionsParser::CheckCombination(const SimulatorOptions& options, const std::set<std::string>& given)
{
    if (options.ViaServer)
    {
        // The server seats its own players and always opens with South; its games are logged by --trace.
        for (const char* name : {"--seats", "--vs", "--first", "--resume", "--jobs"})
        {
            if (given.contains(name))
            {
                return std::string(name) + " cannot be used with --via-server";
            }
        }
        if (options.Duplicate)
        {
            return "--duplicate cannot be used with --via-server";
        }
        if (options.Json)
        {
            return "--json cannot be used with --via-server (use --trace)";
        }
    }
    else
    {
        for (const char* name : {"--think", "--trace", "--save-after"})
        {
            if (given.contains(name))
            {
                return std::string(name) + " needs --via-server";
            }
        }
    }
    // A server run with --resume has already been refused above, so only local runs get here with
    // a file. --seed, --declarations, --seats, --vs, --jobs and --json remain allowed beside it.
    if (options.ResumeFile)
    {
        // The saved game names its target and its first seat, and is one game.
        for (const char* name : {"--target", "--first", "--games"})
        {
            if (given.contains(name))
            {
                return std::string(name) + " cannot be used with --resume";
            }
        }
        if (options.Duplicate)
        {
            return "--duplicate cannot be used with --resume";
        }
    }
    return options;
}

// The bar before --via-server separates the two modes that CheckCombination keeps apart. The
// player kinds come from SeatFactory, but the option names are written by hand and must follow any
// change in Parse.
std::string SimulatorOptionsParser::Usage()
{
    return "usage: belote-sim [--help] [--version] [--games N] [--seed S] [--target T] [--declarations "
           "on|off] "
           "[--first south|east|north|west] [--seats S,E,N,W of " +
           SeatFactory::KnownKinds() +
           "] [--vs SOUTHNORTH,EASTWEST] [--duplicate] [--jobs N] [--json] [--resume FILE] "
           "| --via-server [--games N] [--seed S] [--target T] [--declarations on|off] [--think MIN,MAX] "
           "[--trace FILE] [--save-after CARDS FILE]";
}

} // namespace BeloteSim
