#include "views/gameplay/LastHandViewController.h"

#include "common/MainThreadSubscription.h"
#include "network/INetworkService.h"
#include "network/data/GetCardsBody.h"
#include "network/data/RoundResultBody.h"
#include "network/data/TrickEndBody.h"
#include "network/data/WebsocketEvents.h"
#include "services/PlayerService.h"
#include "services/RoomService.h"
#include "views/gameplay/TableServices.h"

namespace Views::Gameplay
{

using Network::Data::WebsocketEvents;

namespace
{
// A deal of the whole hand: the contract is made and the tricks begin.
constexpr std::size_t FullHand = 8;
} // namespace

LastHandViewController::LastHandViewController(const TableServices& services)
    : _networkService(services.App.Network), _dispatcher(services.App.Dispatcher),
      _roomService(services.Room), _playerService(services.App.Player)
{
}

LastHandViewController::~LastHandViewController()
{
    DeInitialize();
}

void LastHandViewController::Initialize()
{
    const auto& network = _networkService;
    _disposables += Common::SubscribeOnMainThread<Network::Data::GetCardsBody>(
        network.GetStream(WebsocketEvents::GetCards), _dispatcher,
        [this](const Network::Data::GetCardsBody& body) { GetCards(body.cards.size()); });
    _disposables += Common::SubscribeOnMainThread<Network::Data::RoundResultBody>(
        network.GetStream(WebsocketEvents::RoundEnd), _dispatcher,
        [this](const Network::Data::RoundResultBody&) { ShowRoundResult(); });
    _disposables += Common::SubscribeOnMainThread<Network::Data::TrickEndBody>(
        network.GetStream(WebsocketEvents::TrickEnd), _dispatcher,
        [this](const Network::Data::TrickEndBody&) { TrickEnd(); });
}

void LastHandViewController::DeInitialize()
{
    _disposables.Dispose();
}

LastHandViewController::LastHand LastHandViewController::GetLastHand() const
{
    return {_roomService.GetLastHandCards(), _playerService.Trump()};
}

void LastHandViewController::GetCards(std::size_t cardCount)
{
    if (cardCount == FullHand)
    {
        OnRoundStart.Raise();
    }
}

void LastHandViewController::ShowRoundResult()
{
    OnRoundEnd.Raise();
}

void LastHandViewController::TrickEnd()
{
    OnTrickEnd.Raise();
}

} // namespace Views::Gameplay
