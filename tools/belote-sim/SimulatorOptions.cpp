#include "SimulatorOptions.h"

#include "SeatFactory.h"

#include <charconv>
#include <limits>
#include <set>
#include <utility>

namespace BeloteSim
{

using Belot::Engine::Players::PlayerPosition;

namespace
{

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
    const auto second = ReadNumber<int>(text.substr(comma + 1));
    if (!first || !second)
    {
        return std::nullopt;
    }
    return std::make_pair(*first, *second);
}

std::optional<std::array<std::string, 4>> ReadSeats(std::string_view text)
{
    std::array<std::string, 4> seats;
    std::size_t count = 0;
    while (true)
    {
        const auto comma = text.find(',');
        const auto kind = text.substr(0, comma);
        if (count == seats.size() || !SeatFactory::IsKnown(kind))
        {
            return std::nullopt;
        }
        seats[count++] = std::string(kind);
        if (comma == std::string_view::npos)
        {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    if (count != seats.size())
    {
        return std::nullopt;
    }
    return seats;
}

} // namespace

std::variant<SimulatorOptions, std::string>
SimulatorOptionsParser::Parse(std::span<const std::string_view> arguments)
{
    SimulatorOptions options;
    std::set<std::string> given;
    for (std::size_t index = 0; index < arguments.size(); ++index)
    {
        std::string_view name = arguments[index];
        std::optional<std::string_view> inlineValue;
        if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos)
        {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name == "--json" || name == "--help" || name == "--via-server")
        {
            if (inlineValue)
            {
                return std::string(name) + " takes no value";
            }
            (name == "--json" ? options.Json : name == "--help" ? options.Help : options.ViaServer) = true;
            continue;
        }
        if (name != "--games" && name != "--seed" && name != "--target" && name != "--declarations" &&
            name != "--first" && name != "--seats" && name != "--vs" && name != "--think" &&
            name != "--trace" && name != "--save-after" && name != "--resume")
        {
            return "unknown option " + std::string(arguments[index]);
        }
        given.insert(std::string(name));
        if (!inlineValue && index + 1 >= arguments.size())
        {
            return std::string(name) + " needs a value";
        }
        const std::string_view value = inlineValue ? *inlineValue : arguments[++index];
        const std::string wrong = "wrong value '" + std::string(value) + "' for " + std::string(name);

        if (name == "--games")
        {
            const auto number = ReadNumber<int>(value);
            if (!number || *number < 1)
            {
                return wrong + " (a whole number from 1)";
            }
            options.Games = *number;
        }
        else if (name == "--target")
        {
            // Totals stay a few hundred points above the target, so a target below a million keeps
            // them far from overflowing; a saved game holds no more either.
            const auto number = ReadNumber<int>(value);
            if (!number || *number < 1 || *number > 1'000'000)
            {
                return wrong + " (a whole number from 1 to 1000000)";
            }
            options.Target = *number;
        }
        else if (name == "--seed")
        {
            const auto seed = ReadNumber<std::uint64_t>(value);
            if (!seed)
            {
                return wrong + " (a whole number from 0)";
            }
            options.Seed = *seed;
        }
        else if (name == "--declarations")
        {
            if (value != "on" && value != "off")
            {
                return wrong + " (on or off)";
            }
            options.Declarations = value == "on";
        }
        else if (name == "--first")
        {
            const auto seat = ReadSeat(value);
            if (!seat)
            {
                return wrong + " (south, east, north or west)";
            }
            options.FirstToPlay = *seat;
        }
        else if (name == "--seats")
        {
            const auto seats = ReadSeats(value);
            if (!seats)
            {
                return wrong + " (four of " + SeatFactory::KnownKinds() + ", comma-separated)";
            }
            options.Seats = *seats;
        }
        else if (name == "--vs")
        {
            const auto comma = value.find(',');
            const auto southNorth = value.substr(0, comma);
            const auto eastWest =
                comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
            if (comma == std::string_view::npos || !SeatFactory::IsKnown(southNorth) ||
                !SeatFactory::IsKnown(eastWest))
            {
                return wrong + " (two of " + SeatFactory::KnownKinds() +
                       ", comma-separated: South-North, East-West)";
            }
            options.Seats = {std::string(southNorth), std::string(eastWest), std::string(southNorth),
                             std::string(eastWest)};
        }
        else if (name == "--think")
        {
            const auto bounds = ReadPair(value);
            if (!bounds || bounds->first < 0 || bounds->second < bounds->first)
            {
                return wrong + " (MIN,MAX milliseconds with 0 <= MIN <= MAX)";
            }
            options.ThinkMin = bounds->first;
            options.ThinkMax = bounds->second;
        }
        else if (name == "--save-after")
        {
            const auto cards = ReadNumber<int>(value);
            if (!cards || *cards < 1)
            {
                return wrong + " (a whole number of cards from 1, then a file)";
            }
            if (index + 1 >= arguments.size() || arguments[index + 1].starts_with("--"))
            {
                return "--save-after needs a number of cards and a file";
            }
            options.SaveAfterCards = *cards;
            options.SaveFile = std::string(arguments[++index]);
        }
        else if (value.empty())
        {
            return wrong + " (a file name)";
        }
        else
        {
            (name == "--trace" ? options.TraceFile : options.ResumeFile) = std::string(value);
        }
    }
    return CheckCombination(options, given);
}

std::variant<SimulatorOptions, std::string>
SimulatorOptionsParser::CheckCombination(const SimulatorOptions& options, const std::set<std::string>& given)
{
    if (options.ViaServer)
    {
        // The server seats its own players and always opens with South; its games are logged by --trace.
        for (const char* name : {"--seats", "--vs", "--first", "--resume"})
        {
            if (given.contains(name))
            {
                return std::string(name) + " cannot be used with --via-server";
            }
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
    }
    return options;
}

std::string SimulatorOptionsParser::Usage()
{
    return "usage: belote-sim [--games N] [--seed S] [--target T] [--declarations on|off] "
           "[--first south|east|north|west] [--seats S,E,N,W of " +
           SeatFactory::KnownKinds() +
           "] [--vs SOUTHNORTH,EASTWEST] [--json] [--resume FILE] "
           "| --via-server [--games N] [--seed S] [--target T] [--declarations on|off] [--think MIN,MAX] "
           "[--trace FILE] [--save-after CARDS FILE]";
}

} // namespace BeloteSim
