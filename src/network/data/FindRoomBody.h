#pragma once

#include "network/data/BaseSocketSendBody.h"

#include <optional>
#include <string>

namespace Network::Data
{

// The user starts a game at a table: its target score and whether declarations are played.
// The room type is never filled in.
class FindRoomBody final : public BaseSocketSendBody
{
public:
    FindRoomBody() : BaseSocketSendBody(WebsocketEvents::FindRoom) {}
    FindRoomBody(int targetScore, bool withDeclarations)
        : BaseSocketSendBody(WebsocketEvents::FindRoom), maxScore(targetScore),
          isAnnounceEnabled(withDeclarations)
    {
    }

    std::optional<std::string> roomType;
    int maxScore = 0;
    bool isAnnounceEnabled = false;
};

} // namespace Network::Data
