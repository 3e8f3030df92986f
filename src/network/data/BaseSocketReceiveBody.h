#pragma once

#include <cstdint>

namespace Network::Data
{

// A message from the server to the interface. Shared and never changed once sent
// (std::shared_ptr<const ...>); receivers know the kind from the stream they listen to and
// downcast to its body class. The server leaves `evnt` at 0.
class BaseSocketReceiveBody
{
public:
    virtual ~BaseSocketReceiveBody() = 0;

    std::int32_t evnt = 0;
};

inline BaseSocketReceiveBody::~BaseSocketReceiveBody() = default;

} // namespace Network::Data
