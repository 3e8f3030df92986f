#pragma once

#include "network/data/WebsocketEvents.h"

#include <cstdint>

namespace Network::Data
{

// A message from the interface to the server. The server dispatches on `evnt`, the kind's number,
// not on the body's class; each send body sets it to its own kind when made.
class BaseSocketSendBody
{
public:
    virtual ~BaseSocketSendBody() = 0;

    std::int32_t evnt = 0;

protected:
    explicit BaseSocketSendBody(WebsocketEvents kind) : evnt(static_cast<std::int32_t>(kind)) {}
};

inline BaseSocketSendBody::~BaseSocketSendBody() = default;

} // namespace Network::Data
