#pragma once

#include "SimulatorOptions.h"

#include "engine/game/RoundState.h"

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace BeloteSim
{

// The simulator as its command line runs it. Exit status 0 when every game was played (or the
// game was saved as asked), 1 when the engine or the server stopped with an error or a saved game
// cannot be resumed, 2 on a wrong option. Games and the summary go to `out` (the summary to
// `errors` with --json); every error line goes to `errors`.
class CommandLine
{
public:
    // The whole run: reads the options (without the program name) and the saved game of
    // --resume, then plays.
    static int Run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& errors);

    // Plays what the options ask for, from the saved game when there is one. An error of the
    // engine or the server prints its message on `errors` and gives 1.
    static int Play(const SimulatorOptions& options,
                    const std::optional<Belot::Engine::Game::RoundState>& savedGame, std::ostream& out,
                    std::ostream& errors);

private:
    // The saved game of --resume, read as the server reads it; what is wrong goes to `errors`.
    static std::optional<Belot::Engine::Game::RoundState> ReadSavedGame(const std::string& path,
                                                                        std::ostream& errors);
};

} // namespace BeloteSim
