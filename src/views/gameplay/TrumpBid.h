#pragma once

namespace Network
{
class INetworkService;
}

namespace Services
{
class PlayerService;
class SoundManager;
} // namespace Services

namespace Views::Gameplay
{

class GameplayPopupsManager;

// What both bidding popups do with the user's bid (an engine bid value): the click is heard, the
// popup on screen closes, the table hears that no bidding popup waits any more (its turned-up
// card grows back) and the server gets the Talk.
void SendTrumpBid(int bidType, Services::SoundManager& sound, GameplayPopupsManager& popups,
                  Services::PlayerService& player, Network::INetworkService& network);

} // namespace Views::Gameplay
