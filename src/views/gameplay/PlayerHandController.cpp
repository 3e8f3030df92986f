/*
 * Turns the table's network messages into events for the hand's view, and sends the card the user
 * taps. Initialize subscribes the handlers; GetCards and ShowValidCards store the new list before
 * raising their event, so the view can call back for delays and legal cards and get current
 * answers. A tapped card goes the other way: PlayCard sends it, and the Played message that
 * follows finds it gone from the hand. While _isReconnected is set, GetDelay returns zero and
 * declared cards are not shown.
 */
#include "views/gameplay/PlayerHandController.h"

#include "common/MainThreadSubscription.h"
#include "engine/players/PlayerPosition.h"
#include "network/Extensions.h"
#include "network/INetworkService.h"
#include "network/data/GetAnnouncesBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/PlayCardSendBody.h"
#include "network/data/PlayedCardBody.h"
#include "network/data/ReconnectBody.h"
#include "network/data/RoundResultBody.h"
#include "network/data/TalkedBody.h"
#include "network/data/ValidBidsBody.h"
#include "network/data/ValidCardsBody.h"
#include "network/data/WebsocketEvents.h"
#include "services/PlayerService.h"
#include "services/RoomService.h"
#include "services/SoundManager.h"
#include "services/SoundType.h"
#include "views/gameplay/AnnounceCards.h"
#include "views/gameplay/CardItem.h"

#include <algorithm>

namespace Views::Gameplay
{

using Belot::Engine::Game::BidType;
using Belot::Engine::Players::PlayerPosition;
using Network::Data::WebsocketEvents;

PlayerHandController::PlayerHandController(const TableServices& services)
    : _networkService(services.App.Network), _dispatcher(services.App.Dispatcher),
      _roomService(services.Room), _playerService(services.App.Player), _soundManager(services.App.Sound)
{
}

// The subscribed lambdas hold a plain this, so they have to end before the object does.
PlayerHandController::~PlayerHandController()
{
    DeInitialize();
}

// Handlers are added to _disposables, so a second call without DeInitialize in between would run
// each reaction twice per message.
void PlayerHandController::Initialize()
{
    using namespace Network::Data;
    const auto& network = _networkService;
    _disposables += Common::SubscribeOnMainThread<ReconnectBody>(
        network.GetStream(WebsocketEvents::Reconnect), _dispatcher,
        [this](const ReconnectBody& body) { Reconnect(body); });
    _disposables +=
        Common::SubscribeOnMainThread<GetCardsBody>(network.GetStream(WebsocketEvents::GetCards), _dispatcher,
                                                    [this](const GetCardsBody& body) { GetCards(body); });
    _disposables += Common::SubscribeOnMainThread<ValidCardsBody>(
        network.GetStream(WebsocketEvents::ValidCards), _dispatcher,
        [this](const ValidCardsBody& body) { ShowValidCards(body); });
    _disposables += Common::SubscribeOnMainThread<ValidBidsBody>(
        network.GetStream(WebsocketEvents::ValidBids), _dispatcher,
        [this](const ValidBidsBody&) { ShowValidbids(); });
    _disposables += Common::SubscribeOnMainThread<GetAnnouncesBody>(
        network.GetStream(WebsocketEvents::GetAnnounces), _dispatcher,
        [this](const GetAnnouncesBody& body) { GetAnnounces(body); });
    _disposables += Common::SubscribeOnMainThread<PlayedCardBody>(
        network.GetStream(WebsocketEvents::Played), _dispatcher,
        [this](const PlayedCardBody& body) { PlayedCard(body); });
    _disposables +=
        Common::SubscribeOnMainThread<TalkedBody>(network.GetStream(WebsocketEvents::Talked), _dispatcher,
                                                  [this](const TalkedBody& body) { Talked(body); });
    _disposables += Common::SubscribeOnMainThread<RoundResultBody>(
        network.GetStream(WebsocketEvents::RoundEnd), _dispatcher,
        [this](const RoundResultBody&) { RoundEnd(); });
}

void PlayerHandController::DeInitialize()
{
    _disposables.Dispose();
}

int PlayerHandController::GetTrump() const
{
    return _playerService.Trump();
}

// Depends on _cards already holding the new deal: GetCards stores it before raising OnGetCards,
// and the view asks from inside that event. Eight cards mean the completing deal, other sizes the
// first one.
float PlayerHandController::GetDelay() const
{
    if (_isReconnected)
    {
        return 0.0f;
    }
    const int dealOrder = _roomService.GetDealOrder();
    if (_cards.size() == 8)
    {
        // With deal order 1 this gives 0.88 + 3 * 0.76 + 0.6 = 3.76 seconds; if the user alone
        // bid, 0.58 comes off and 3.18 remain.
        const float x =
            dealOrder != 0 ? 0.88f + static_cast<float>(4 - dealOrder) * 0.76f + 0.4f + 0.2f : 1.4499999f;
        return x - _takeOpenCardDelay;
    }
    // Deal order 1 gives 1.1 + 3 * 0.93 = 3.89 seconds, or 4.49 after a re-deal, which adds 0.6.
    return _dealRepeatingDelay + (dealOrder != 0 ? 1.1f + static_cast<float>(4 - dealOrder) * 0.93f : 1.07f);
}

// The list outlives the turn it came for, so the view asks only while _isUsersTurn is set.
bool PlayerHandController::CheckCardsValidState(const Card& card) const
{
    return Card::ExistInList(_validCards, card);
}

void PlayerHandController::PlayCard(const Data::CardData& cardData, std::shared_ptr<CardItem> cardItem)
{
    if (const auto found = std::find(_cards.begin(), _cards.end(), cardData.code); found != _cards.end())
    {
        _cards.erase(found);
    }
    // Only the card's code goes out; the widget itself is handed to the room service below.
    _networkService.Send(std::make_shared<const Network::Data::PlayCardSendBody>(cardData.code));
    _roomService.AddToTableCardsList(std::move(cardItem));
}

void PlayerHandController::PlaceCard(const Data::CardData& cardData, std::shared_ptr<CardItem> cardItem)
{
    if (const auto found = std::find(_cards.begin(), _cards.end(), cardData.code); found != _cards.end())
    {
        _cards.erase(found);
    }
    _roomService.AddToTableCardsList(std::move(cardItem));
}

// An inactive body changes nothing. Otherwise the flag is set before the event, and the view
// clears it once its delayed check has run.
void PlayerHandController::Reconnect(const Network::Data::ReconnectBody& body)
{
    if (body.active)
    {
        // The cards the user played before the game was stored leave the hand at the external
        // validation, as those the replayed Played messages name.
        for (const auto& played : body.playedCards)
        {
            if (played.playerPosition == PlayerPosition::South)
            {
                playedCards.push_back(played.card);
            }
        }
        _isReconnected = true;
        OnExternalValidation.Raise();
    }
}

void PlayerHandController::GetCards(const Network::Data::GetCardsBody& body)
{
    // Five cards held and five more arriving can only be a new first deal; five held and eight
    // arriving complete the hand. DestroyHand has to come before OnGetCards, or the view would
    // clear the new cards instead of the old.
    if (_cards.size() == 5)
    {
        if (body.cards.size() == 5)
        {
            // Everybody passed twice: the cards are dealt again.
            DestroyHand.Raise();
            _cards.clear();
            _dealRepeatingDelay = 0.6f;
        }
        else
        {
            _dealRepeatingDelay = 0.0f;
        }
    }
    _cards = SortByType(body.cards);
    OnGetCards.Raise(_cards);
}

// The list is stored even when the view ignores the event during an announcement; the view reads
// it back through GetValidCards afterwards.
void PlayerHandController::ShowValidCards(const Network::Data::ValidCardsBody& body)
{
    _validCards = body.cards;
    OnGetValidCards.Raise(_validCards);
}

// Bidding means play is live again, so later deals wait for the deck animation and declared cards
// are shown.
void PlayerHandController::ShowValidbids()
{
    _isReconnected = false;
}

void PlayerHandController::GetAnnounces(const Network::Data::GetAnnouncesBody& body)
{
    if (body.trick != 2)
    {
        return;
    }
    for (const auto& announce : body.announces)
    {
        if (announce.Player != PlayerPosition::South)
        {
            continue;
        }
        // An announce without cards to show raises nothing, and a resumed game stays silent here.
        const std::vector<Card> cards = AnnounceCards::Of(announce);
        if (!cards.empty() && !_isReconnected)
        {
            OnGetAnnounces.Raise(cards);
            _soundManager.PlaySFX(SoundType::CardPlace);
        }
    }
}

void PlayerHandController::PlayedCard(const Network::Data::PlayedCardBody& body)
{
    if (body.playerPosition != PlayerPosition::South || Card::ExistInList(playedCards, body.card))
    {
        // A card of the stored round, replayed: the hand has let it go and the deck lays it.
        return;
    }
    // The view finds the card by its code, so no sprite is needed. For a tapped card it finds
    // nothing, and this message only brings the sound.
    OnPlayCard.Raise(Data::CardData(nullptr, body.card));
    _soundManager.PlaySFX(SoundType::CardPlace);
    // From here on a repeated message for the same card stops at the check above.
    playedCards.push_back(body.card);
}

// Non-pass bids build up the time GetDelay takes off the completing deal. The user's bid sets
// 0.58, replacing what was there; another seat's adds 0.08, so the user's bid followed by two
// others gives 0.74.
void PlayerHandController::Talked(const Network::Data::TalkedBody& body)
{
    if (body.type == BidType::Pass)
    {
        return;
    }
    if (body.playerPosition == PlayerPosition::South)
    {
        if (const auto& openCard = _roomService.GetOpenCard())
        {
            // Raised while _cards still holds five: the taken card enters this list only with the
            // full deal of eight.
            OnTalked.Raise(*openCard);
        }
        _takeOpenCardDelay = 0.5f + 0.08f;
    }
    else
    {
        _takeOpenCardDelay += 0.08f;
    }
}

void PlayerHandController::RoundEnd()
{
    // Leftover cards must go, since five of them would make the next round's first deal look like
    // a re-deal.
    _cards.clear();
    playedCards.clear();
    _takeOpenCardDelay = 0.0f;
    _isReconnected = false;
}

std::vector<Data::Card> PlayerHandController::SortByType(std::vector<Card> cards)
{
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Card& left, const Card& right)
                     { return left.GetCardNumericValueByType() < right.GetCardNumericValueByType(); });
    return cards;
}

} // namespace Views::Gameplay
