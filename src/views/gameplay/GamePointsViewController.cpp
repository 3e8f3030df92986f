/*
 * Turns three network streams into the two events the points panel listens to. Handlers are
 * subscribed through the main thread dispatcher and kept in one container, which DeInitialize
 * disposes. RoundEnd and GetCards work as a pair around _isGamePointsSet: the first closes the
 * gate after raising once, the second opens it for the next deal.
 */
#include "views/gameplay/GamePointsViewController.h"

#include "common/MainThreadSubscription.h"
#include "network/INetworkService.h"
#include "network/data/GetCardsBody.h"
#include "network/data/ReconnectBody.h"
#include "network/data/RoundResultBody.h"
#include "network/data/WebsocketEvents.h"
#include "services/OBStatic.h"
#include "services/RoomService.h"
#include "views/gameplay/TableServices.h"

namespace Views::Gameplay
{

using Network::Data::WebsocketEvents;

GamePointsViewController::GamePointsViewController(const TableServices& services)
    : _networkService(services.App.Network), _dispatcher(services.App.Dispatcher), _roomService(services.Room)
{
}

GamePointsViewController::~GamePointsViewController()
{
    // The view's OnDeInitialize has usually called this already, so DeInitialize must stand being
    // run twice. The handlers capture this and must not outlive the object.
    DeInitialize();
}

void GamePointsViewController::Initialize()
{
    const auto& network = _networkService;
    _disposables += Common::SubscribeOnMainThread<Network::Data::ReconnectBody>(
        network.GetStream(WebsocketEvents::Reconnect), _dispatcher,
        [this](const Network::Data::ReconnectBody& body)
        { Reconnect(body.southNorthPoints, body.eastWestPoints); });
    _disposables += Common::SubscribeOnMainThread<Network::Data::RoundResultBody>(
        network.GetStream(WebsocketEvents::RoundEnd), _dispatcher,
        [this](const Network::Data::RoundResultBody&) { ShowRoundResult(); });
    _disposables += Common::SubscribeOnMainThread<Network::Data::GetCardsBody>(
        network.GetStream(WebsocketEvents::GetCards), _dispatcher,
        [this](const Network::Data::GetCardsBody&) { GetCards(); });
}

void GamePointsViewController::DeInitialize()
{
    _disposables.Dispose();
}

int GamePointsViewController::GetMaxPoints() const
{
    return Services::OBStatic::GetMaxPoints();
}

std::pair<int, int> GamePointsViewController::GetGamePoints() const
{
    return _roomService.GetGamePoints();
}

void GamePointsViewController::Reconnect(int southNorthPoints, int eastWestPoints)
{
    // South-north is passed as us and east-west as them.
    OnReconnect.Raise(southNorthPoints, eastWestPoints);
}

void GamePointsViewController::ShowRoundResult()
{
    // Of four round results in one deal the first raises the event and the other three stop here,
    // until GetCards clears the flag.
    if (_isGamePointsSet)
    {
        return;
    }
    // Set before raising, so a repeat arriving from within a handler would be dropped too.
    _isGamePointsSet = true;
    OnRoundEnd.Raise();
}

void GamePointsViewController::GetCards()
{
    _isGamePointsSet = false;
}

} // namespace Views::Gameplay
