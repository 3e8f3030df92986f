#pragma once

#include "network/data/BaseStreamBody.h"

namespace Network::Data
{

// Published on TrumpPopupState: true while a trump-taking popup waits for the user's bid, false
// once the user has bid.
class TalkStateBody final : public BaseStreamBody
{
public:
    explicit TalkStateBody(bool playerTurn) : isPlayerTurn(playerTurn) {}

    bool isPlayerTurn = false;
};

} // namespace Network::Data
