#pragma once

#include "engine/players/PlayerPosition.h"
#include "network/data/BaseSocketReceiveBody.h"

namespace Network::Data
{

// A team has reached the target: the winning team as the engine names it and the final totals.
class GameEndBody final : public BaseSocketReceiveBody
{
public:
    Belot::Engine::Players::PlayerPosition PlayerPosition = Belot::Engine::Players::PlayerPosition::Unknown;
    int southNorthPoints = 0;
    int eastWestPoints = 0;
    int roundsPlayed = 0;
};

} // namespace Network::Data
