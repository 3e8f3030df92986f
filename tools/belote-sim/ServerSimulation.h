#pragma once

#include "Simulation.h"
#include "SimulatorOptions.h"

#include <ostream>

namespace BeloteSim
{

// Plays games through the local server exactly as the interface does: it sends FindRoom, listens
// to every stream of the network service, answers South's ValidBids and ValidCards by the dummy
// rules applied to what the messages say (the lowest legal card; a suit bid only with four cards
// of it) from its own thread, and takes GameEnd as the end of the game. The server seats its own
// computer players at East, North and West.
class ServerSimulation
{
public:
    explicit ServerSimulation(SimulatorOptions options);

    // Plays every game: one line per game to `games`, then the summary line to `summary`. With a
    // card count to save after, the run stops at that card instead: the application is paused
    // through the lifecycle, what the server stored is written to the save file, and a line
    // "saved: cards=K file=F" goes to `games`. Throws std::runtime_error when the server falls
    // silent, the games end before that card or the file cannot be written.
    RunTotals Run(std::ostream& games, std::ostream& summary);

private:
    SimulatorOptions options;
};

} // namespace BeloteSim
