/*
 * Turns network messages and the bidding popup's state into events for the deck view. Each message
 * arrives through the main-thread dispatcher, updates the room or player service where needed, and
 * may raise an event. The round's first seat and the turned-up card live in the room service, not
 * here; the view reads them back through the getters while its animation runs. That is why a first
 * deal stores both before it is announced.
 */
#include "views/gameplay/DeckViewController.h"

#include "common/MainThreadSubscription.h"
#include "engine/players/PlayerPositionExtensions.h"
#include "network/INetworkService.h"
#include "network/data/GameEndBody.h"
#include "engine/game/BidTypeExtensions.h"
#include "network/data/GetCardsBody.h"
#include "network/data/ReconnectBody.h"
#include "network/data/GetOpenedCardBody.h"
#include "network/data/TalkedBody.h"
#include "network/data/TrickEndBody.h"
#include "network/data/WebsocketEvents.h"
#include "network/data/LocalStreamStatus.h"
#include "network/data/PlayerEvents.h"
#include "services/PlayerService.h"
#include "services/RoomService.h"
#include "services/SoundManager.h"
#include "services/SoundType.h"
#include "network/data/TalkStateBody.h"
#include "views/gameplay/CardItem.h"

#include <bit>

namespace Views::Gameplay
{

using Belot::Engine::Game::BidType;
using Belot::Engine::Players::PlayerPositionExtensions;
using Network::Data::WebsocketEvents;

namespace
{
// The sizes of the user's hand in a message, which tell the two deals apart. The second message
// carries the whole hand, not just the new cards.
constexpr std::size_t FirstDealCards = 5;
constexpr std::size_t WholeHandCards = 8;
constexpr int FirstDealBatch = 5;
// The cards each seat still lacks after the first deal: 8 - 5 = 3.
constexpr int CompletingDealBatch = 3;
} // namespace

DeckViewController::DeckViewController(const TableServices& services)
    : _networkService(services.App.Network), _dispatcher(services.App.Dispatcher),
      _roomService(services.Room), _playerService(services.App.Player), _soundManager(services.App.Sound)
{
}

// The lambdas in _disposables capture this, so they must be released before the object goes. After
// the view's own DeInitialize this is a second call.
DeckViewController::~DeckViewController()
{
    DeInitialize();
}

// Adds to the subscriptions without clearing old ones. Calling it twice without DeInitialize in
// between would handle each message twice.
void DeckViewController::Initialize()
{
    using namespace Network::Data;
    const auto& network = _networkService;
    _disposables +=
        Common::SubscribeOnMainThread<GetCardsBody>(network.GetStream(WebsocketEvents::GetCards), _dispatcher,
                                                    [this](const GetCardsBody& body) { GetCards(body); });
    _disposables += Common::SubscribeOnMainThread<GetOpenedCardBody>(
        network.GetStream(WebsocketEvents::GetOpenedCard), _dispatcher,
        [this](const GetOpenedCardBody& body) { GetAndSetOpenCard(body); });
    _disposables +=
        Common::SubscribeOnMainThread<TalkedBody>(network.GetStream(WebsocketEvents::Talked), _dispatcher,
                                                  [this](const TalkedBody& body) { Talked(body); });
    _disposables +=
        Common::SubscribeOnMainThread<TrickEndBody>(network.GetStream(WebsocketEvents::TrickEnd), _dispatcher,
                                                    [this](const TrickEndBody& body) { TrickEnd(body); });
    // After the replayed trick end has swept the table, so that the resumed trick's cards stay.
    _disposables += Common::SubscribeOnMainThread<ReconnectBody>(
        network.GetStream(WebsocketEvents::Reconnect), _dispatcher,
        [this](const ReconnectBody& body) { Reconnect(body); });
    _disposables += Common::SubscribeOnMainThread<GameEndBody>(
        network.GetStream(WebsocketEvents::GameEnd), _dispatcher, [this](const GameEndBody&) { GameEnd(); });
    _disposables += Common::SubscribeOnMainThread<TalkStateBody>(
        _playerService.GetStreams(PlayerEvents::TrumpPopupState), _dispatcher,
        [this](const TalkStateBody& body) { GetOpenCardState(body); });
}

// Finds the unfinished trick by skipping four cards for each trick that has a winner. With 6 cards
// played and 1 winner, the cards at indexes 4 and 5 are laid out.
void DeckViewController::Reconnect(const Network::Data::ReconnectBody& body)
{
    constexpr std::size_t TrickSize = 4;
    const std::size_t completeCards = body.trickWinners.size() * TrickSize;
    // Nothing is laid out without an active round and a contract, or when the played cards end
    // exactly on a full trick, such as 8 cards and 2 winners.
    if (!body.active || !body.contract || body.playedCards.size() <= completeCards)
    {
        return;
    }
    std::vector<std::pair<int, Data::Card>> trick;
    for (std::size_t index = completeCards; index < body.playedCards.size(); ++index)
    {
        const auto& played = body.playedCards[index];
        trick.emplace_back(PlayerPositionExtensions::Index(played.playerPosition), played.card);
    }
    OnResumeTrick.Raise(trick, Belot::Engine::Game::BidTypeExtensions::TrumpSuitNumber(body.contract->Type));
}

void DeckViewController::AddTableCard(CardItemPtr card)
{
    _roomService.AddToTableCardsList(std::move(card));
}

void DeckViewController::DeInitialize()
{
    _disposables.Dispose();
}

// Refers to the room service's own value, which changes with the next deal; copy the card if it is
// needed for longer.
const std::optional<Data::Card>& DeckViewController::GetOpenCard() const
{
    return _roomService.GetOpenCard();
}

int DeckViewController::GetDealOrder() const
{
    return _roomService.GetDealOrder();
}

void DeckViewController::PlayShuffleSound()
{
    _soundManager.PlaySFX(SoundType::CardShuffle);
}

// Tells the deals apart by hand size alone: 5 cards start a round, 8 complete it, and other sizes
// are ignored.
void DeckViewController::GetCards(const Network::Data::GetCardsBody& body)
{
    // A deal replayed to a table whose game is over deals nothing.
    if (_isGameEnded)
    {
        return;
    }
    if (body.cards.size() == FirstDealCards)
    {
        // Both values must be set before the event: the view later asks for the first seat, and an
        // old turned-up card would end its wait too early and show the wrong face.
        _roomService.SetDealOrder(PlayerPositionExtensions::Index(body.firstPlayerToPlay));
        _roomService.SetOpenCard(std::nullopt);
        OnDealCards.Raise(FirstDealBatch);
    }
    else if (body.cards.size() == WholeHandCards)
    {
        // Leaves the first seat as it is, so the completing deal goes round in the same order as
        // the first.
        OnDealCards.Raise(CompletingDealBatch);
    }
}

// Raises no event. The view checks for the value once a frame while its face-down card waits, so
// the message may come before or after that card lands.
void DeckViewController::GetAndSetOpenCard(const Network::Data::GetOpenedCardBody& body)
{
    _roomService.SetOpenCard(body.card);
}

// A pass changes nothing here. Any other bid sends the turned-up card to the bidder and sets the
// trump.
void DeckViewController::Talked(const Network::Data::TalkedBody& body)
{
    if (body.type == BidType::Pass)
    {
        return;
    }
    OnTakeOpenCard.Raise(PlayerPositionExtensions::Index(body.playerPosition));
    // The suit bids are single flags 1, 2, 4, 8: the trump suit is the flag's position.
    _playerService.SetTrump(std::countr_zero(static_cast<unsigned>(body.type)));
}

// Hands over whatever cards the room lists at this moment; with an empty list the view has nothing
// to move.
void DeckViewController::TrickEnd(const Network::Data::TrickEndBody& body)
{
    // Of the four equal TrickEnd bodies only the first finds the trick's cards on the table.
    OnMoveToHeap.Raise(_roomService.GetTableCards(), PlayerPositionExtensions::Index(body.playerPosition));
}

void DeckViewController::GameEnd()
{
    // Nothing in this class sets the flag back, so a new game needs a new controller before cards
    // are dealt again.
    _isGameEnded = true;
}

void DeckViewController::GetOpenCardState(const Network::Data::TalkStateBody& body)
{
    // Other states are ignored and, unlike a successful one, are not removed from the stream.
    if (body.status != Network::Data::LocalStreamStatus::Success)
    {
        return;
    }
    OnChangeOpenCardState.Raise(body.isPlayerTurn);
    // Consumed: a view made later must not shrink the card again.
    _playerService.RemoveEvent(Network::Data::PlayerEvents::TrumpPopupState);
}

} // namespace Views::Gameplay
