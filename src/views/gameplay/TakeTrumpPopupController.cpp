/*
 * Backs the second-turn bidding popup: Initialize takes the allowed bids from the room into a list
 * of its own, GetOpenCard asks the room each time, and Bid passes the tapped value to
 * SendTrumpBid.
 */
#include "views/gameplay/TakeTrumpPopupController.h"

#include "services/RoomService.h"
#include "views/framework/ControllerServices.h"
#include "views/gameplay/TableServices.h"
#include "views/gameplay/TrumpBid.h"

namespace Views::Gameplay
{

TakeTrumpPopupController::TakeTrumpPopupController(const TableServices& services)
    : _network(services.App.Network), _room(services.Room), _player(services.App.Player),
      _sound(services.App.Sound), _popups(services.Popups)
{
}

void TakeTrumpPopupController::Initialize()
{
    // GetBids returns an empty list until this has run.
    _bids = _room.GetAvailableBids();
}

const std::optional<Data::Card>& TakeTrumpPopupController::GetOpenCard() const
{
    return _room.GetOpenCard();
}

void TakeTrumpPopupController::Bid(int bidType)
{
    SendTrumpBid(bidType, _sound, _popups, _player, _network);
}

} // namespace Views::Gameplay
