#pragma once

#include "network/data/BaseSocketReceiveBody.h"

namespace Network::Data
{

// The answer to Leave.
class LeaveAckBody final : public BaseSocketReceiveBody
{
};

} // namespace Network::Data
