/*
 * Holds one bid announced by the server, pairing the seat with the engine's bid value.
 */
#pragma once

#include "engine/game/BidType.h"
#include "engine/players/PlayerPosition.h"
#include "network/data/BaseSocketReceiveBody.h"

namespace Network::Data
{

// A seat has bid.
class TalkedBody final : public BaseSocketReceiveBody
{
public:
    // Unknown until a seat is filled in.
    Belot::Engine::Players::PlayerPosition playerPosition = Belot::Engine::Players::PlayerPosition::Unknown;
    Belot::Engine::Game::BidType type = Belot::Engine::Game::BidType::Pass;
};

} // namespace Network::Data
