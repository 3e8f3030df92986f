#pragma once

#include "network/data/BaseSocketReceiveBody.h"
#include "network/data/Card.h"

#include <vector>

namespace Network::Data
{

// A seat is to play: its legal cards. The body does not name the seat; only on the user's turn are
// they cards of the user's hand.
class ValidCardsBody final : public BaseSocketReceiveBody
{
public:
    std::vector<Views::Gameplay::Data::Card> cards;
};

} // namespace Network::Data
