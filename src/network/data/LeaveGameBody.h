#pragma once

#include "network/data/BaseSocketSendBody.h"

namespace Network::Data
{

// The user leaves the table.
class LeaveGameBody final : public BaseSocketSendBody
{
public:
    LeaveGameBody() : BaseSocketSendBody(WebsocketEvents::Leave) {}
};

} // namespace Network::Data
