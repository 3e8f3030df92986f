// The game: parses the command line, opens the window and plays until it is closed.
#include "app/Application.h"
#include "app/CommandLine.h"
#include "platform/loop/FrameLoop.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace
{
// Milliseconds since the process started, as the system counts it (10 ms resolution); -1 when
// it does not say.
double MillisecondsSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto afterName = text.rfind(')');
    if (afterName == std::string::npos)
    {
        return -1.0;
    }
    std::istringstream fields(text.substr(afterName + 2));
    std::string field;
    unsigned long long startTicks = 0;
    // The start time is the 22nd field; the state (3rd) is the first after the name.
    for (int index = 3; index <= 22 && fields >> field; ++index)
    {
        if (index == 22)
        {
            startTicks = std::stoull(field);
        }
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(startTicks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}
} // namespace

int main(int argc, char** argv)
{
    const auto mainEntered = std::chrono::steady_clock::now();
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
        // BELOTE_STARTUP_REPORT=1 tells when the first frame was presented (for the benchmarks).
        Common::Subscription startupReport;
        bool reported = false;
        if (std::getenv("BELOTE_STARTUP_REPORT"))
        {
            startupReport = application.Loop().FrameEnded.Subscribe(
                [&](std::uint64_t)
                {
                    if (!reported && application.Loop().FramesDrawn() >= 1)
                    {
                        reported = true;
                        const double sinceMain = std::chrono::duration<double, std::milli>(
                                                     std::chrono::steady_clock::now() - mainEntered)
                                                     .count();
                        std::cerr << "first frame presented " << MillisecondsSinceProcessStart()
                                  << " ms after the process started (" << sinceMain << " ms after main)\n";
                    }
                });
        }
        return application.Run();
    }
    catch (const std::exception& error)
    {
        std::cerr << program << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
