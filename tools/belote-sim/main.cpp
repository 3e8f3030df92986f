#include "Simulation.h"
#include "SimulatorOptions.h"

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

// belote-sim: plays whole games headless and reports them. Exit status 0 when every game was
// played, 1 when the engine stopped with an error, 2 on a wrong option.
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
    try
    {
        BeloteSim::Simulation(options).Run(std::cout, options.Json ? std::cerr : std::cout);
    }
    catch (const std::exception& error)
    {
        std::cout.flush();
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
