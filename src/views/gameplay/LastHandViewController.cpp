/*
 * Turns four network messages into the panel's events, handling them on the main thread. An
 * eight-card deal raises the round's start, and trick and round ends are passed on. A reconnect
 * picks the last complete trick out of the cards already played and keeps it, so that a full deal
 * arriving afterwards can show it again; the next trick's or round's end drops it.
 */
#include "views/gameplay/LastHandViewController.h"

#include "common/MainThreadSubscription.h"
#include "network/INetworkService.h"
#include "network/data/GetCardsBody.h"
#include "network/data/ReconnectBody.h"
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

// The handlers capture this object, so their subscriptions must end before it goes.
LastHandViewController::~LastHandViewController()
{
    DeInitialize();
}

// Each call adds its own set of handlers, so a second call without DeInitialize between would
// raise every event twice.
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
    _disposables += Common::SubscribeOnMainThread<Network::Data::ReconnectBody>(
        network.GetStream(WebsocketEvents::Reconnect), _dispatcher,
        [this](const Network::Data::ReconnectBody& body) { Reconnect(body); });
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
    // A smaller deal, such as the first five cards, starts no tricks and is ignored.
    if (cardCount == FullHand)
    {
        OnRoundStart.Raise();
        ShowResumedTrick();
    }
}

void LastHandViewController::ShowRoundResult()
{
    // Cleared before the event, or the next round's full deal would show this round's trick again.
    _resumedTrick.clear();
    OnRoundEnd.Raise();
}

void LastHandViewController::TrickEnd()
{
    _resumedTrick.clear();
    OnTrickEnd.Raise();
}

void LastHandViewController::Reconnect(const Network::Data::ReconnectBody& body)
{
    _resumedTrick.clear();
    // The round's cards come in playing order, four to a trick; the last whole four were taken last.
    const std::size_t taken = body.playedCards.size() / 4 * 4;
    // With 14 cards played, taken is 12 and the loop copies indexes 8 to 11; the last two belong
    // to the unfinished trick. With three or fewer, taken is 0 and there is nothing to show.
    if (!body.active || taken == 0)
    {
        return;
    }
    for (std::size_t index = taken - 4; index < taken; ++index)
    {
        _resumedTrick.push_back(body.playedCards[index].card);
    }
    // Stands when the message has no contract, or one whose type matches no single suit below.
    _resumedTrump = _playerService.Trump();
    if (body.contract)
    {
        for (int suit = 0; suit < 4; ++suit)
        {
            // The shift binds before the comparison: types 1, 2, 4 and 8 give suits 0, 1, 2 and 3,
            // so type 4 makes suit 2 the trump.
            if (static_cast<int>(body.contract->Type) == 1 << suit)
            {
                _resumedTrump = suit;
            }
        }
    }
    ShowResumedTrick();
}

void LastHandViewController::ShowResumedTrick()
{
    // Empty in a round that was not resumed, where the panel keeps its backs until the first trick
    // ends.
    if (!_resumedTrick.empty())
    {
        OnResumedTrick.Raise(_resumedTrick, _resumedTrump);
    }
}

} // namespace Views::Gameplay
