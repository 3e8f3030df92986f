#pragma once

#include "engine/game/PlayCardAction.h"
#include "network/data/BaseSocketSendBody.h"
#include "network/data/Card.h"

namespace Network::Data
{

// The card the user plays, as an action on the engine's own card; the engine fills in the seat
// and the trick.
class PlayCardSendBody final : public BaseSocketSendBody
{
public:
    PlayCardSendBody() : BaseSocketSendBody(WebsocketEvents::Play) {}
    explicit PlayCardSendBody(const Belot::Engine::Game::PlayCardAction& action)
        : BaseSocketSendBody(WebsocketEvents::Play), playCardAction(action)
    {
    }

    // What the hand sends for a tapped card: an action on the engine's card of that suit and rank,
    // asking for belote when it is due. A suit or rank outside the deck throws std::invalid_argument.
    explicit PlayCardSendBody(const Views::Gameplay::Data::Card& card);

    Belot::Engine::Game::PlayCardAction playCardAction;
};

} // namespace Network::Data
