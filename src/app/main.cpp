// The game: parses the command line, opens the window and plays until it is closed.
#include "app/Application.h"
#include "app/CommandLine.h"
#include "log/Log.h"
#include "log/LogFile.h"
#include "platform/loop/FrameLoop.h"
#include "platform/os/ExecutableFolder.h"
#include "platform/os/Heap.h"
#include "platform/os/ProcessStartTime.h"
#include "platform/system/AssetFolder.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

namespace
{
// The log is also kept in the preferences folder, so that a player can attach it to a report.
std::optional<Log::LogFile> OpenLogFile(const App::AppOptions& options)
{
    // Failing to open the file must not stop the game: it runs on without one.
    try
    {
        // A folder given in the options wins over the default one.
        const auto folder = options.PreferencesFolder ? *options.PreferencesFolder
                                                      : App::Application::DefaultPreferencesFolder();
        std::filesystem::create_directories(folder);
        // Builds the LogFile directly inside the optional, so it need not be moved.
        return std::optional<Log::LogFile>(std::in_place, folder / Log::LogFile::FileName);
    }
    catch (const std::exception& error)
    {
        Log::Warning("The log is kept on standard error only: {}", error.what());
        return std::nullopt;
    }
}

// Beside the executable (a copy or an installed game), else the build tree this one was built in.
std::filesystem::path FindAssets()
{
    return Platform::AssetFolder::Find(Platform::AssetFolder::Candidates(
        Platform::ExecutableFolder(), std::filesystem::path(BELOTE_ASSET_DIR)));
}
} // namespace

int main(int argc, char** argv)
{
    // Called before the rest of main starts to allocate.
    Platform::Heap::LimitRetention();
    const auto mainEntered = std::chrono::steady_clock::now();
    // argc may be 0, and then argv[0] is no name to print.
    const std::string program = argc > 0 ? argv[0] : "belote";
    App::AppOptions options;
    try
    {
        options = App::CommandLine::Parse(argc, argv);
    }
    catch (const App::UsageError& error)
    {
        std::cerr << program << ": " << error.what() << "\n\n" << App::CommandLine::Usage(program);
        // A bad command line exits with 2, apart from EXIT_FAILURE for a game that failed while
        // running.
        return 2;
    }
    // Usage and version are answered before the log is opened, so asking for them creates no
    // folder. With both set, usage wins.
    if (options.ShowUsage)
    {
        std::cout << App::CommandLine::Usage(program);
        return 0;
    }
    if (options.ShowVersion)
    {
        std::cout << App::CommandLine::Version() << '\n';
        return 0;
    }
    // Declared outside the try block so that the file is still open when the catch below logs the
    // error.
    const auto logFile = OpenLogFile(options);
    try
    {
        App::ApplicationEnvironment environment;
        environment.AssetFolder = FindAssets();
        Log::Info("The assets are read from \"{}\"", environment.AssetFolder.string());
        App::Application application(options, std::move(environment));
        // BELOTE_STARTUP_REPORT=1 tells when the first frame was presented (for the benchmarks).
        Common::Subscription startupReport;
        // FrameEnded goes on being raised after the first frame; this keeps the report to one.
        bool reported = false;
        // Only the variable's presence counts, so even a value of 0 turns the report on.
        if (std::getenv("BELOTE_STARTUP_REPORT"))
        {
            // The handle is kept outside this block because destroying it unsubscribes; a local
            // one would end the report before the loop runs.
            startupReport = application.Loop().FrameEnded.Subscribe(
                [&](std::uint64_t)
                {
                    // A frame can end with nothing drawn yet, so the count is checked too.
                    if (!reported && application.Loop().FramesDrawn() >= 1)
                    {
                        reported = true;
                        // Marked before the summary is read, so that the summary includes this
                        // step.
                        application.Startup().Mark("first frame");
                        const double sinceMain = std::chrono::duration<double, std::milli>(
                                                     std::chrono::steady_clock::now() - mainEntered)
                                                     .count();
                        const auto sinceStart = Platform::MillisecondsSinceProcessStart();
                        // Prints -1 when the process start time is not available.
                        Log::Info("first frame presented {} ms after the process started ({} ms after main)",
                                  sinceStart ? *sinceStart : -1.0, sinceMain);
                        Log::Info("start-up: {}", application.Startup().Summary());
                    }
                });
        }
        return application.Run();
    }
    catch (const std::exception& error)
    {
        Log::Error("{}: {}", program, error.what());
        return EXIT_FAILURE;
    }
}
