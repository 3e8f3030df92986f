/*
 * Joins the server imitator to the interface: what the imitator raises passes through OnMessage
 * into the stream of its kind, and what the interface sends goes straight to the imitator. A
 * message that ends the game also empties the streams and stops the engine.
 */
#include "network/LocalNetworkService.h"

#include <stdexcept>

namespace Network
{

using Data::WebsocketEvents;

LocalNetworkService::LocalNetworkService(Platform::IPreferences& preferences, Platform::Lifecycle& lifecycle,
                                         WebsocketImitator::Options options)
    : _websocket(preferences, lifecycle, std::move(options))
{
    for (auto& stream : _eventStreams)
    {
        stream = std::make_unique<Common::ReactiveProperty<Body>>();
    }
    _websocketSubscription = _websocket.OnEvent.Subscribe([this](WebsocketEvents kind, const Body& body)
                                                          { OnMessage(kind, body); });
    // Comes last because it may publish at once: the streams must exist and the subscription must
    // stand before the first message.
    _websocket.Initialize();
}

const INetworkService::Stream& LocalNetworkService::GetStream(WebsocketEvents eventType) const
{
    return StreamOf(eventType);
}

void LocalNetworkService::Send(const SendBody& body)
{
    _websocket.Send(body);
}

void LocalNetworkService::OnMessage(WebsocketEvents eventType, const Body& body)
{
    StreamOf(eventType).SetValue(body);
    if (eventType == WebsocketEvents::LeaveAck || eventType == WebsocketEvents::GameEnd)
    {
        // The ending body was set above, so its subscribers receive it before the null that
        // replaces it.
        for (auto& stream : _eventStreams)
        {
            stream->SetValue(nullptr);
        }
        _websocket.StopEngine();
    }
}

Common::ReactiveProperty<INetworkService::Body>&
LocalNetworkService::StreamOf(WebsocketEvents eventType) const
{
    const auto index = static_cast<int>(eventType);
    if (index < 0 || index >= Data::WebsocketEventsCount)
    {
        throw std::out_of_range("There is no stream for the message kind " + Data::ToString(eventType) + ".");
    }
    return *_eventStreams[static_cast<std::size_t>(index)];
}

} // namespace Network
