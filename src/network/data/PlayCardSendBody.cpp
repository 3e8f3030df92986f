/*
 * Builds the Play message from a table card.
 */
#include "network/data/PlayCardSendBody.h"

#include "network/Extensions.h"

namespace Network::Data
{

// If the conversion throws, no body exists to send.
PlayCardSendBody::PlayCardSendBody(const Views::Gameplay::Data::Card& card)
    : BaseSocketSendBody(WebsocketEvents::Play), playCardAction(Extensions::ToEngineCard(card), true)
{
}

} // namespace Network::Data
