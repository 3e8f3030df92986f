#pragma once

#include "engine/players/PlayerPosition.h"
#include "network/data/BaseSocketReceiveBody.h"

namespace Network::Data
{

// A trick has ended: its number, its winner and the card points each team took in it. Sent once
// for every seat, four bodies with equal contents.
class TrickEndBody final : public BaseSocketReceiveBody
{
public:
    int trickNumber = 0;
    Belot::Engine::Players::PlayerPosition playerPosition = Belot::Engine::Players::PlayerPosition::Unknown;
    int eastWestPoints = 0;
    int southNorthPoints = 0;
};

} // namespace Network::Data
