#include "ServerSimulation.h"
#include "Simulation.h"
#include "SimulatorOptions.h"

#include "network/SavedGameFormat.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace
{

// The saved game of --resume, read as the server reads it; what is wrong goes to standard error.
std::optional<Belot::Engine::Game::RoundState> ReadSavedGame(const std::string& path)
{
    std::ifstream file(path, std::ios::in | std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file)
    {
        std::cerr << "belote-sim: cannot read the saved game " << path << '\n';
        return std::nullopt;
    }
    try
    {
        return Network::SavedGameFormat::Read(text.str());
    }
    catch (const Network::SavedGameError& error)
    {
        std::cerr << "belote-sim: " << path << ": " << error.what() << '\n';
        return std::nullopt;
    }
}

} // namespace

// belote-sim: plays whole games headless and reports them. Exit status 0 when every game was
// played (or the game was saved as asked), 1 when the engine or the server stopped with an error
// or a saved game cannot be resumed, 2 on a wrong option.
int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = BeloteSim::SimulatorOptionsParser::Parse(arguments);
    if (const auto* error = std::get_if<std::string>(&parsed))
    {
        std::cerr << "belote-sim: " << *error << "; " << BeloteSim::SimulatorOptionsParser::Usage() << '\n';
        return 2;
    }
    const auto& options = std::get<BeloteSim::SimulatorOptions>(parsed);
    if (options.Help)
    {
        std::cout << BeloteSim::SimulatorOptionsParser::Usage() << '\n';
        return 0;
    }
    std::optional<Belot::Engine::Game::RoundState> savedGame;
    if (options.ResumeFile)
    {
        savedGame = ReadSavedGame(*options.ResumeFile);
        if (!savedGame)
        {
            return 1;
        }
    }
    try
    {
        if (options.ViaServer)
        {
            BeloteSim::ServerSimulation(options).Run(std::cout, std::cout);
        }
        else
        {
            BeloteSim::Simulation(options, savedGame).Run(std::cout, options.Json ? std::cerr : std::cout);
        }
    }
    catch (const std::exception& error)
    {
        std::cout.flush();
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
