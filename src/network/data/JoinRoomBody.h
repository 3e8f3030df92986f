#pragma once

#include "network/data/BaseSocketReceiveBody.h"

namespace Network::Data
{

// The answer to FindRoom, sent before the new game starts; also sent once a saved game has been
// restarted at start-up.
class JoinRoomBody final : public BaseSocketReceiveBody
{
};

} // namespace Network::Data
