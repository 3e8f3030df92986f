#pragma once

#include "engine/game/BidType.h"
#include "network/data/BaseSocketSendBody.h"

namespace Network::Data
{

// The user's bid, as the engine's bid value. The interface sends `take` false; the server does
// not read it.
class TalkSendBody final : public BaseSocketSendBody
{
public:
    TalkSendBody() : BaseSocketSendBody(WebsocketEvents::Talk) {}
    explicit TalkSendBody(Belot::Engine::Game::BidType bid, bool takeCard = false)
        : BaseSocketSendBody(WebsocketEvents::Talk), bidType(bid), take(takeCard)
    {
    }

    Belot::Engine::Game::BidType bidType = Belot::Engine::Game::BidType::Pass;
    bool take = false;
};

} // namespace Network::Data
