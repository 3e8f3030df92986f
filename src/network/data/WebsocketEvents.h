#pragma once

#include <cstdint>
#include <string>

namespace Network::Data
{

// The kinds of message between the interface and the game server. Send kinds go from the
// interface to the server (FindRoom, Talk, Play, Leave); every other kind comes back from it.
enum class WebsocketEvents : std::int32_t
{
    Reconnect = 0,
    FindRoom = 1,
    JoinRoom = 2,
    GetCards = 3,
    GetOpenedCard = 4,
    GetAnnounces = 5,
    ValidCards = 6,
    ValidBids = 7,
    Talk = 8,
    Talked = 9,
    Play = 10,
    Played = 11,
    TrickEnd = 12,
    RoundEnd = 13,
    GameEnd = 14,
    Leave = 15,
    LeaveAck = 16,
};

// Every kind in numeric order.
inline constexpr int WebsocketEventsCount = 17;

// The kind's name ("GetCards"); a number outside the kinds gives the number itself.
std::string ToString(WebsocketEvents kind);

} // namespace Network::Data
