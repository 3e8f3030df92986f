#pragma once

#include "network/data/BaseSocketReceiveBody.h"
#include "network/data/Card.h"

namespace Network::Data
{

// A seat is asked to bid: the turned-up card of the bidding.
class GetOpenedCardBody final : public BaseSocketReceiveBody
{
public:
    Views::Gameplay::Data::Card card;
};

} // namespace Network::Data
