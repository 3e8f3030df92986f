#pragma once

#include "engine/players/PlayerPosition.h"
#include "network/data/BaseSocketReceiveBody.h"
#include "network/data/Card.h"

namespace Network::Data
{

// A seat has played a card; belote and rebelote flag the two cards of the trump King and Queen.
class PlayedCardBody final : public BaseSocketReceiveBody
{
public:
    Belot::Engine::Players::PlayerPosition playerPosition = Belot::Engine::Players::PlayerPosition::Unknown;
    Views::Gameplay::Data::Card card;
    bool belote = false;
    bool rebelote = false;
    int trickNumber = 0;
};

} // namespace Network::Data
