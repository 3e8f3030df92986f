/*
 * Turns four network streams into the plain events the points panel listens to, handling each
 * message on the main thread. Initialize subscribes and DeInitialize drops all the subscriptions
 * together. On the way through, deals of other sizes and repeated trick ends are filtered out;
 * _trickNumber, shared by TrickEnd and Reconnect, is what recognises a repeat.
 */
#include "views/gameplay/RoundPointsViewController.h"

#include "common/MainThreadSubscription.h"
#include "network/INetworkService.h"
#include "network/data/GetCardsBody.h"
#include "network/data/ReconnectBody.h"
#include "network/data/RoundResultBody.h"
#include "network/data/TrickEndBody.h"
#include "network/data/WebsocketEvents.h"
#include "views/gameplay/TableServices.h"

namespace Views::Gameplay
{

using Network::Data::WebsocketEvents;

namespace
{
// A deal of the whole hand: the contract is made and the tricks begin.
constexpr std::size_t FullHand = 8;
} // namespace

RoundPointsViewController::RoundPointsViewController(const TableServices& services)
    : _networkService(services.App.Network), _dispatcher(services.App.Dispatcher)
{
}

RoundPointsViewController::~RoundPointsViewController()
{
    // The stream handlers capture this, so they must not outlive the object. The owner may have
    // called DeInitialize already.
    DeInitialize();
}

void RoundPointsViewController::Initialize()
{
    const auto& network = _networkService;
    _disposables += Common::SubscribeOnMainThread<Network::Data::GetCardsBody>(
        network.GetStream(WebsocketEvents::GetCards), _dispatcher,
        [this](const Network::Data::GetCardsBody& body) { GetCards(body.cards.size()); });
    _disposables += Common::SubscribeOnMainThread<Network::Data::RoundResultBody>(
        network.GetStream(WebsocketEvents::RoundEnd), _dispatcher,
        [this](const Network::Data::RoundResultBody&) { RoundEnd(); });
    _disposables += Common::SubscribeOnMainThread<Network::Data::TrickEndBody>(
        network.GetStream(WebsocketEvents::TrickEnd), _dispatcher,
        [this](const Network::Data::TrickEndBody& body)
        { TrickEnd(body.trickNumber, body.southNorthPoints, body.eastWestPoints); });
    // After the replayed trick end, whose points the resumed totals already hold.
    _disposables += Common::SubscribeOnMainThread<Network::Data::ReconnectBody>(
        network.GetStream(WebsocketEvents::Reconnect), _dispatcher,
        [this](const Network::Data::ReconnectBody& body)
        {
            if (body.active)
            {
                Reconnect(static_cast<int>(body.trickWinners.size()), body.southNorthTrickPoints,
                          body.eastWestTrickPoints);
            }
        });
}

void RoundPointsViewController::DeInitialize()
{
    _disposables.Dispose();
}

void RoundPointsViewController::GetCards(std::size_t cardCount)
{
    if (cardCount == FullHand)
    {
        OnGetCards.Raise();
    }
}

void RoundPointsViewController::RoundEnd()
{
    OnRoundEnd.Raise();
}

// Compares with the last number alone, so 1, 1, 1, 1, 2 raises two events. A new round needs no
// reset as long as its first number differs from the last one of the round before.
void RoundPointsViewController::TrickEnd(int trickNumber, int southNorthPoints, int eastWestPoints)
{
    if (trickNumber == _trickNumber)
    {
        return;
    }
    _trickNumber = trickNumber;
    OnTrickEnd.Raise(southNorthPoints, eastWestPoints);
}

// With three trick winners the number becomes 3, so a further end of trick 3 is not added on top
// of the totals. Listeners should replace their points with these, not add them.
void RoundPointsViewController::Reconnect(int completeTricks, int southNorthPoints, int eastWestPoints)
{
    _trickNumber = completeTricks;
    OnReconnect.Raise(southNorthPoints, eastWestPoints);
}

} // namespace Views::Gameplay
