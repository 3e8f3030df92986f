// The game: parses the command line, opens the window and plays until it is closed.
#include "app/Application.h"
#include "app/CommandLine.h"

#include <cstdlib>
#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    const std::string program = argc > 0 ? argv[0] : "belote";
    App::AppOptions options;
    try
    {
        options = App::CommandLine::Parse(argc, argv);
    }
    catch (const App::UsageError& error)
    {
        std::cerr << program << ": " << error.what() << "\n\n" << App::CommandLine::Usage(program);
        return 2;
    }
    if (options.ShowUsage)
    {
        std::cout << App::CommandLine::Usage(program);
        return 0;
    }
    try
    {
        App::ApplicationEnvironment environment;
        environment.AssetFolder = BELOTE_ASSET_DIR;
        App::Application application(options, std::move(environment));
        return application.Run();
    }
    catch (const std::exception& error)
    {
        std::cerr << program << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
