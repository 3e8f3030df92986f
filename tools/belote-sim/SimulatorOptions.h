#pragma once

#include "engine/players/PlayerPosition.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace BeloteSim
{

// What a run of the simulator plays and how it reports.
struct SimulatorOptions
{
    int Games = 1;
    // The first game's seed; game i is played with Seed + i. Absent: drawn at start.
    std::optional<std::uint64_t> Seed;
    int Target = 1001;
    bool Declarations = true;
    Belot::Engine::Players::PlayerPosition FirstToPlay = Belot::Engine::Players::PlayerPosition::South;
    // The player kind of South, East, North and West.
    std::array<std::string, 4> Seats{"random", "random", "random", "random"};
    bool Json = false;
    bool Help = false;
};

// Reads the command line (without the program name). Every option takes "--name value" or
// "--name=value". A wrong option or value gives the reason, for a one-line usage error.
class SimulatorOptionsParser
{
public:
    static std::variant<SimulatorOptions, std::string> Parse(std::span<const std::string_view> arguments);

    // The one-line summary of the options.
    static std::string Usage();
};

} // namespace BeloteSim
