#pragma once

#include "common/ReactiveProperty.h"
#include "network/data/BaseSocketReceiveBody.h"
#include "network/data/BaseSocketSendBody.h"
#include "network/data/WebsocketEvents.h"

#include <memory>

namespace Network
{

// The only way the interface talks to the game server: it sends bodies, and it listens to one
// stream per message kind. A stream hands its latest body (null when none) to a new subscriber at
// once and then every new one, on the thread that sets it: controllers drop nulls and move
// delivery to the main thread (Common::SubscribeOnMainThread).
class INetworkService
{
public:
    using Body = std::shared_ptr<const Data::BaseSocketReceiveBody>;
    using SendBody = std::shared_ptr<const Data::BaseSocketSendBody>;
    using Stream = Common::IReadOnlyReactiveProperty<Body>;

    virtual ~INetworkService() = default;

    // The stream of one kind of message from the server.
    virtual const Stream& GetStream(Data::WebsocketEvents eventType) const = 0;

    // Hands a body to the server on the caller's thread; the server's errors reach the caller.
    virtual void Send(const SendBody& body) = 0;

    // Delivers a message from the server (or, in tests, from anywhere) to its stream.
    virtual void OnMessage(Data::WebsocketEvents eventType, const Body& body) = 0;
};

} // namespace Network
