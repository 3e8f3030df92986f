#include "views/gameplay/TakeTrumpSinglePopupController.h"

#include "common/MainThreadSubscription.h"
#include "network/INetworkService.h"
#include "network/data/GetCardsBody.h"
#include "services/RoomService.h"
#include "views/framework/ControllerServices.h"
#include "views/gameplay/GameplayPopupsManager.h"
#include "views/gameplay/TableServices.h"
#include "views/gameplay/TrumpBid.h"

namespace Views::Gameplay
{

namespace
{
// The hand after the contract: the first deal gives five cards, the completing one eight.
constexpr std::size_t CompletedHandSize = 8;
} // namespace

TakeTrumpSinglePopupController::TakeTrumpSinglePopupController(const TableServices& services)
    : _network(services.App.Network), _dispatcher(services.App.Dispatcher), _room(services.Room),
      _player(services.App.Player), _sound(services.App.Sound), _popups(services.Popups)
{
}

void TakeTrumpSinglePopupController::Initialize()
{
    _bids = _room.GetAvailableBids();
    _subscriptions += Common::SubscribeOnMainThread<Network::Data::GetCardsBody>(
        _network.GetStream(Network::Data::WebsocketEvents::GetCards), _dispatcher,
        [this](const Network::Data::GetCardsBody& body) { HideOnCompletedHand(body.cards.size()); });
}

void TakeTrumpSinglePopupController::DeInitialize()
{
    _subscriptions.Dispose();
}

const std::optional<Data::Card>& TakeTrumpSinglePopupController::GetOpenCard() const
{
    return _room.GetOpenCard();
}

void TakeTrumpSinglePopupController::Bid(int bidType)
{
    if (_isHidden)
    {
        return;
    }
    _isHidden = true;
    SendTrumpBid(bidType, _sound, _popups, _player, _network);
}

void TakeTrumpSinglePopupController::HideOnCompletedHand(std::size_t cardCount)
{
    if (cardCount != CompletedHandSize || _isHidden)
    {
        return;
    }
    // Marked as closed, so that nothing closes the popup a second time (which would close the
    // popup queued after it).
    _isHidden = true;
    _popups.HidePopup();
}

} // namespace Views::Gameplay
