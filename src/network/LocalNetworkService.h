#pragma once

#include "common/ReactiveProperty.h"
#include "common/Subscription.h"
#include "network/INetworkService.h"
#include "network/WebsocketImitator.h"

#include <array>
#include <memory>

namespace Platform
{
class IPreferences;
class Lifecycle;
} // namespace Platform

namespace Network
{

// The network service of a game played on the device: it owns the server imitator and keeps one
// stream per message kind, each holding the latest body until a new one replaces it or the game
// ends. GameEnd and LeaveAck clear every stream, so that the next game's views receive nothing of
// this one, and stop the engine. One per scene.
class LocalNetworkService final : public INetworkService
{
public:
    // Creates the streams and the imitator and initializes it, which may already publish Reconnect
    // and JoinRoom (a later subscriber still receives them).
    LocalNetworkService(Platform::IPreferences& preferences, Platform::Lifecycle& lifecycle,
                        WebsocketImitator::Options options);

    const Stream& GetStream(Data::WebsocketEvents eventType) const override;
    void Send(const SendBody& body) override;
    // Called on the thread the imitator emits on: the main thread for Reconnect, JoinRoom and
    // LeaveAck, the game thread for the engine's messages (GameEnd included).
    void OnMessage(Data::WebsocketEvents eventType, const Body& body) override;

    // The imitator, for the application's shell and tests.
    WebsocketImitator& Websocket() { return _websocket; }

private:
    Common::ReactiveProperty<Body>& StreamOf(Data::WebsocketEvents eventType) const;

    // Filled at construction, never changed afterwards. The imitator is declared last so that it
    // goes first: its destruction waits for a message being handled on the game thread, which may
    // still use the streams and the imitator itself.
    std::array<std::unique_ptr<Common::ReactiveProperty<Body>>, Data::WebsocketEventsCount> _eventStreams;
    Common::Subscription _websocketSubscription;
    WebsocketImitator _websocket;
};

} // namespace Network
