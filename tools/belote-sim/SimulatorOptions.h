#pragma once

#include "engine/players/PlayerPosition.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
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
    std::array<std::string, 4> Seats{"bot", "bot", "bot", "bot"};
    bool Json = false;
    bool Help = false;
    bool Version = false;
    // Every game is played twice from the same seed, the second time with the teams' seats
    // exchanged, so that the same cards go to the other team.
    bool Duplicate = false;
    // Threads playing games at once; 0 is one per processor core. The output is the same for any number.
    int Jobs = 0;

    // Games played through the local server, as the interface plays them, with a scripted South.
    bool ViaServer = false;
    // Think bounds of the server's game in milliseconds.
    int ThinkMin = 0;
    int ThinkMax = 0;
    // Where the server's messages are written, one JSON line each.
    std::optional<std::string> TraceFile;
    // Stop once this many cards have been played and write the saved game to SaveFile.
    std::optional<int> SaveAfterCards;
    std::string SaveFile;
    // A saved game to play to its end instead of new games.
    std::optional<std::string> ResumeFile;
};

// Reads the command line (without the program name). Every option takes "--name value" or
// "--name=value". A wrong option or value gives the reason, for a one-line usage error.
class SimulatorOptionsParser
{
public:
    static std::variant<SimulatorOptions, std::string> Parse(std::span<const std::string_view> arguments);

    // The one-line summary of the options.
    static std::string Usage();

private:
    // Options that only make sense together, or not at all together.
    static std::variant<SimulatorOptions, std::string> CheckCombination(const SimulatorOptions& options,
                                                                        const std::set<std::string>& given);
};

} // namespace BeloteSim
