#pragma once

#include "engine/players/PlayerPosition.h"
#include "network/data/BaseSocketReceiveBody.h"
#include "network/data/Card.h"

#include <vector>

namespace Network::Data
{

// A deal to the user's seat: the whole current hand in card order (five cards at the first deal,
// all eight after the contract) and the seat that leads in this round.
class GetCardsBody final : public BaseSocketReceiveBody
{
public:
    std::vector<Views::Gameplay::Data::Card> cards;
    Belot::Engine::Players::PlayerPosition firstPlayerToPlay =
        Belot::Engine::Players::PlayerPosition::Unknown;
};

} // namespace Network::Data
