/*
 * Turns parsed options into one run and maps its outcome to an exit status. A wrong option, a help
 * or version request, or an unreadable saved game ends the run before anything is played.
 * Otherwise control passes to either the server simulation or the local one, whose exceptions are
 * caught in one place and become a message and status 1.
 */
#include "CommandLine.h"

#include "ServerSimulation.h"
#include "Simulation.h"

#include "network/SavedGameFormat.h"
#include "platform/system/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <string>

namespace BeloteSim
{

int CommandLine::Run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& errors)
{
    const auto parsed = SimulatorOptionsParser::Parse(arguments);
    // The parser returns either a message or the options; the options may be taken out only once
    // the message is ruled out.
    if (const auto* error = std::get_if<std::string>(&parsed))
    {
        errors << "belote-sim: " << *error << "; " << SimulatorOptionsParser::Usage() << '\n';
        return 2;
    }
    const auto& options = std::get<SimulatorOptions>(parsed);
    // Help is tested before the version, so asking for both prints the usage alone.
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
            // The reader has already written its message to the error stream.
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
            // With JSON the second stream is the error stream, which keeps the summary out of the
            // games' output. Only this branch receives the saved game.
            Simulation(options, savedGame).Run(out, options.Json ? errors : out);
        }
    }
    catch (const std::exception& error)
    {
        // Flushed first so that the games already written come out before the error message.
        out.flush();
        errors << error.what() << '\n';
        return 1;
    }
    return 0;
}

std::optional<Belot::Engine::Game::RoundState> CommandLine::ReadSavedGame(const std::string& path,
                                                                          std::ostream& errors)
{
    // No more is read than a saved game may hold, and only from a regular file: a device or a
    // pipe is refused rather than read for ever or waited on.
    std::optional<std::string> text;
    try
    {
        text = Platform::AtomicFile(path).Read(Network::SavedGameFormat::MaxTextLength);
    }
    catch (const Platform::AtomicFileError& error)
    {
        errors << "belote-sim: cannot read the saved game: " << error.what() << '\n';
        return std::nullopt;
    }
    // An empty result without an exception is reported as a missing file, using the system's own
    // wording for ENOENT.
    if (!text)
    {
        errors << "belote-sim: cannot read the saved game \"" << path << "\": " << std::strerror(ENOENT)
               << '\n';
        return std::nullopt;
    }
    try
    {
        return Network::SavedGameFormat::Read(*text);
    }
    catch (const Network::SavedGameError& error)
    {
        errors << "belote-sim: " << path << ": " << error.what() << '\n';
        return std::nullopt;
    }
}

} // namespace BeloteSim
