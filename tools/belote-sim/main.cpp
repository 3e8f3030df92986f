#include "CommandLine.h"

#include <iostream>
#include <string_view>
#include <vector>

// belote-sim: plays whole games headless and reports them (see CommandLine for the exit status).
int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return BeloteSim::CommandLine::Run(arguments, std::cout, std::cerr);
}
