/*
 * Turns a message kind into text, using its number as an index into a name table.
 */
#include "network/data/WebsocketEvents.h"

#include <array>

namespace Network::Data
{

std::string ToString(WebsocketEvents kind)
{
    // The order must match the enum's numbers.
    static constexpr std::array<const char*, WebsocketEventsCount> names{
        "Reconnect",  "FindRoom",  "JoinRoom", "GetCards", "GetOpenedCard", "GetAnnounces",
        "ValidCards", "ValidBids", "Talk",     "Talked",   "Play",          "Played",
        "TrickEnd",   "RoundEnd",  "GameEnd",  "Leave",    "LeaveAck"};
    const auto number = static_cast<std::int32_t>(kind);
    // The enum can hold any 32-bit number; 17 gives "17".
    if (number < 0 || number >= WebsocketEventsCount)
    {
        return std::to_string(number);
    }
    return names[static_cast<std::size_t>(number)];
}

} // namespace Network::Data
