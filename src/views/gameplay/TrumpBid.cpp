/*
 * The one path by which both bidding popups turn a tap into a message to the server; it keeps no
 * state and works through the services passed in.
 */
#include "views/gameplay/TrumpBid.h"

#include "engine/game/BidType.h"
#include "network/INetworkService.h"
#include "network/data/TalkSendBody.h"
#include "services/PlayerService.h"
#include "services/SoundManager.h"
#include "network/data/TalkStateBody.h"
#include "views/gameplay/GameplayPopupsManager.h"

#include <memory>

namespace Views::Gameplay
{

void SendTrumpBid(int bidType, Services::SoundManager& sound, GameplayPopupsManager& popups,
                  Services::PlayerService& player, Network::INetworkService& network)
{
    sound.PlaySFX(SoundType::Button2);
    popups.HidePopup();
    player.AddEventToStream(Network::Data::PlayerEvents::TrumpPopupState,
                            std::make_shared<Network::Data::TalkStateBody>(false));
    // The cast checks nothing, so bidType has to be a valid engine bid already.
    network.Send(
        std::make_shared<Network::Data::TalkSendBody>(static_cast<Belot::Engine::Game::BidType>(bidType)));
}

} // namespace Views::Gameplay
