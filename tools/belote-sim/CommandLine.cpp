#include "CommandLine.h"

#include "ServerSimulation.h"
#include "Simulation.h"

#include "network/SavedGameFormat.h"

#include <exception>
#include <fstream>
#include <sstream>
#include <string>

namespace BeloteSim
{

int CommandLine::Run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& errors)
{
    const auto parsed = SimulatorOptionsParser::Parse(arguments);
    if (const auto* error = std::get_if<std::string>(&parsed))
    {
        errors << "belote-sim: " << *error << "; " << SimulatorOptionsParser::Usage() << '\n';
        return 2;
    }
    const auto& options = std::get<SimulatorOptions>(parsed);
    if (options.Help)
    {
        out << SimulatorOptionsParser::Usage() << '\n';
        return 0;
    }
    if (options.Version)
    {
        out << "belote-sim " << BELOTE_VERSION << '\n';
        return 0;
    }
    std::optional<Belot::Engine::Game::RoundState> savedGame;
    if (options.ResumeFile)
    {
        savedGame = ReadSavedGame(*options.ResumeFile, errors);
        if (!savedGame)
        {
            return 1;
        }
    }
    return Play(options, savedGame, out, errors);
}

int CommandLine::Play(const SimulatorOptions& options,
                      const std::optional<Belot::Engine::Game::RoundState>& savedGame, std::ostream& out,
                      std::ostream& errors)
{
    try
    {
        if (options.ViaServer)
        {
            ServerSimulation(options).Run(out, out);
        }
        else
        {
            Simulation(options, savedGame).Run(out, options.Json ? errors : out);
        }
    }
    catch (const std::exception& error)
    {
        out.flush();
        errors << error.what() << '\n';
        return 1;
    }
    return 0;
}

std::optional<Belot::Engine::Game::RoundState> CommandLine::ReadSavedGame(const std::string& path,
                                                                          std::ostream& errors)
{
    std::ifstream file(path, std::ios::in | std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file)
    {
        errors << "belote-sim: cannot read the saved game " << path << '\n';
        return std::nullopt;
    }
    try
    {
        return Network::SavedGameFormat::Read(text.str());
    }
    catch (const Network::SavedGameError& error)
    {
        errors << "belote-sim: " << path << ": " << error.what() << '\n';
        return std::nullopt;
    }
}

} // namespace BeloteSim
