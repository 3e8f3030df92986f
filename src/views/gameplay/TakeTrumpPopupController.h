#pragma once

#include "network/data/Card.h"

#include <optional>
#include <vector>

namespace Network
{
class INetworkService;
}

namespace Services
{
class PlayerService;
class RoomService;
class SoundManager;
} // namespace Services

namespace Views::Gameplay
{

class GameplayPopupsManager;
struct TableServices;

// The second bidding turn: name one of the three suits other than the turned-up one, or pass.
class TakeTrumpPopupController
{
public:
    explicit TakeTrumpPopupController(const TableServices& services);

    // Takes the allowed bids ([Pass, then the three other suits in suit order]).
    void Initialize();
    void DeInitialize() {}

    const std::vector<int>& GetBids() const { return _bids; }
    const std::optional<Data::Card>& GetOpenCard() const;

    // Sends the user's bid (an engine bid value): the popup goes, the table's turned-up card
    // comes back.
    void Bid(int bidType);

private:
    Network::INetworkService& _network;
    Services::RoomService& _room;
    Services::PlayerService& _player;
    Services::SoundManager& _sound;
    GameplayPopupsManager& _popups;
    std::vector<int> _bids;
};

} // namespace Views::Gameplay
