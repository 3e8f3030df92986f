#pragma once

#include "common/CompositeDisposable.h"
#include "network/data/Card.h"

#include <optional>
#include <vector>

namespace Common
{
class MainThreadDispatcher;
}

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

// The first bidding turn: take the turned-up card's suit as trump or pass. The popup closes
// itself once the user has bid, and also when the eight-card hand arrives while it is still open
// (another seat took first).
class TakeTrumpSinglePopupController
{
public:
    explicit TakeTrumpSinglePopupController(const TableServices& services);

    // Takes the allowed bids ([Pass, turned-up suit]) and listens for the completed hand.
    void Initialize();
    void DeInitialize();

    // What the popup shows: the allowed bids as engine bid values, and the turned-up card.
    const std::vector<int>& GetBids() const { return _bids; }
    const std::optional<Data::Card>& GetOpenCard() const;

    // Sends the user's bid (an engine bid value) once: the popup goes, the table's turned-up
    // card comes back.
    void Bid(int bidType);

private:
    void HideOnCompletedHand(std::size_t cardCount);

    Network::INetworkService& _network;
    Common::MainThreadDispatcher& _dispatcher;
    Services::RoomService& _room;
    Services::PlayerService& _player;
    Services::SoundManager& _sound;
    GameplayPopupsManager& _popups;
    Common::CompositeDisposable _subscriptions;
    std::vector<int> _bids;
    // The popup has been closed already (by a bid or by the completed hand).
    bool _isHidden = false;
};

} // namespace Views::Gameplay
