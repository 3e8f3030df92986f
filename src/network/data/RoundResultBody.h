#pragma once

#include "engine/game/Announce.h"
#include "engine/game/Bid.h"
#include "network/data/BaseSocketReceiveBody.h"

#include <vector>

namespace Network::Data
{

// A round with a contract has been scored; the engine's round result, field for field. Sent once
// for every seat, four bodies with equal contents.
class RoundResultBody final : public BaseSocketReceiveBody
{
public:
    Belot::Engine::Game::Bid contract;
    int southNorthPoints = 0;
    int eastWestPoints = 0;
    int southNorthTotalInRoundPoints = 0;
    int eastWestTotalInRoundPoints = 0;
    std::vector<Belot::Engine::Game::Announce> southNorthAnnounce;
    std::vector<Belot::Engine::Game::Announce> eastWestAnnounce;
    int southNorthCapot = 0;
    int eastWestCapot = 0;
};

} // namespace Network::Data
