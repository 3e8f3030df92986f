#pragma once

#include "common/ReactiveProperty.h"
#include "network/INetworkService.h"
#include "network/data/WebsocketEvents.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace ViewTest
{

// The server's side as a view test plays it: Publish and OnMessage set a stream as the server
// would, Sent keeps what the interface sent.
class FakeNetworkService final : public Network::INetworkService
{
public:
    using WebsocketEvents = Network::Data::WebsocketEvents;

    const Stream& GetStream(WebsocketEvents eventType) const override
    {
        return _streams.at(static_cast<std::size_t>(eventType));
    }
    void Send(const SendBody& body) override { Sent.push_back(body); }
    void OnMessage(WebsocketEvents eventType, const Body& body) override
    {
        _streams.at(static_cast<std::size_t>(eventType)).SetValue(body);
    }

    // A fresh body of that class on the stream of that kind.
    template <typename TBody> void Publish(WebsocketEvents eventType)
    {
        OnMessage(eventType, std::make_shared<TBody>());
    }

    // How many bodies of that kind were sent.
    int SentCount(WebsocketEvents kind) const
    {
        int count = 0;
        for (const auto& body : Sent)
        {
            count += body && body->evnt == static_cast<int>(kind) ? 1 : 0;
        }
        return count;
    }

    std::vector<SendBody> Sent;

private:
    std::array<Common::ReactiveProperty<Body>, Network::Data::WebsocketEventsCount> _streams;
};

} // namespace ViewTest
