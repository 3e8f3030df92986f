#include "SimulatorOptions.h"

#include "SeatFactory.h"

#include <charconv>
#include <limits>

namespace BeloteSim
{

using Belot::Engine::Players::PlayerPosition;

namespace
{

template <typename Number>
std::optional<Number> ReadNumber(std::string_view text)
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

std::variant<SimulatorOptions, std::string> SimulatorOptionsParser::Parse(std::span<const std::string_view> arguments)
{
    SimulatorOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index)
    {
        std::string_view name = arguments[index];
        std::optional<std::string_view> inlineValue;
        if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos)
        {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name == "--json" || name == "--help")
        {
            if (inlineValue)
            {
                return std::string(name) + " takes no value";
            }
            (name == "--json" ? options.Json : options.Help) = true;
            continue;
        }
        if (name != "--games" && name != "--seed" && name != "--target" && name != "--declarations" &&
            name != "--first" && name != "--seats")
        {
            return "unknown option " + std::string(arguments[index]);
        }
        if (!inlineValue && index + 1 >= arguments.size())
        {
            return std::string(name) + " needs a value";
        }
        const std::string_view value = inlineValue ? *inlineValue : arguments[++index];
        const std::string wrong = "wrong value '" + std::string(value) + "' for " + std::string(name);

        if (name == "--games" || name == "--target")
        {
            const auto number = ReadNumber<int>(value);
            if (!number || *number < 1)
            {
                return wrong + " (a whole number from 1)";
            }
            (name == "--games" ? options.Games : options.Target) = *number;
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
        else
        {
            const auto seats = ReadSeats(value);
            if (!seats)
            {
                return wrong + " (four of " + SeatFactory::KnownKinds() + ", comma-separated)";
            }
            options.Seats = *seats;
        }
    }
    return options;
}

std::string SimulatorOptionsParser::Usage()
{
    return "usage: belote-sim [--games N] [--seed S] [--target T] [--declarations on|off] "
           "[--first south|east|north|west] [--seats S,E,N,W of " +
           SeatFactory::KnownKinds() + "] [--json]";
}

} // namespace BeloteSim
