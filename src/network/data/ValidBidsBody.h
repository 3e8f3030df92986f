#pragma once

#include "network/data/BaseSocketReceiveBody.h"
#include "network/data/Card.h"

#include <vector>

namespace Network::Data
{

// The user is to bid: the allowed bids as the engine's bid values (always Pass, 0, first) and the
// turned-up card.
class ValidBidsBody final : public BaseSocketReceiveBody
{
public:
    std::vector<int> availableBids;
    Views::Gameplay::Data::Card card;
};

} // namespace Network::Data
