#pragma once

#include "engine/game/Bid.h"
#include "network/data/BaseSocketReceiveBody.h"

#include <optional>

namespace Network::Data
{

// Sent once at start-up: whether an unfinished game was found and restarted, and if so its
// scores, first seat (the engine's seat value), target and contract. Inactive: all 0 and no contract.
class ReconnectBody final : public BaseSocketReceiveBody
{
public:
    bool active = false;
    int southNorthPoints = 0;
    int eastWestPoints = 0;
    int FirstInRound = 0;
    int maxScore = 0;
    std::optional<Belot::Engine::Game::Bid> contract;
};

} // namespace Network::Data
