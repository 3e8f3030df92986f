/*
 * Follows the cards that one seat plays and declares in a round, and tells its listeners when to
 * show them. Played cards and announces of other seats are filtered out; what is left goes out as
 * OnGetCard or OnGetAnnounces, and a round's first deal as OnNewDeal. The handlers share
 * _playedThisRound and _resumedCards: an active reconnect fills them, a played card is looked up
 * in the list before it is counted, and the first deal resets both.
 */
#include "views/gameplay/HandController.h"

#include "common/MainThreadSubscription.h"
#include "engine/game/Announce.h"
#include "engine/players/PlayerPositionExtensions.h"
#include "network/INetworkService.h"
#include "network/data/GetAnnouncesBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/PlayedCardBody.h"
#include "network/data/ReconnectBody.h"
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

using Belot::Engine::Players::PlayerPositionExtensions;
using Network::Data::WebsocketEvents;

namespace
{
constexpr int DeclarationsShownTrick = 2;
constexpr std::size_t FirstDealCards = 5;
} // namespace

// seat is compared with PlayerPositionExtensions::Index of a message's player, so it must use the
// same numbering.
HandController::HandController(const TableServices& services, int seat)
    : _networkService(services.App.Network), _dispatcher(services.App.Dispatcher),
      _roomService(services.Room), _playerService(services.App.Player), _soundManager(services.App.Sound),
      _playerID(seat)
{
}

HandController::~HandController()
{
    DeInitialize();
}

void HandController::Initialize()
{
    using namespace Network::Data;
    const auto& network = _networkService;
    // First, so that a resumed round's replayed card is known as one already counted.
    _disposables += Common::SubscribeOnMainThread<ReconnectBody>(
        network.GetStream(WebsocketEvents::Reconnect), _dispatcher,
        [this](const ReconnectBody& body) { Reconnect(body); });
    _disposables += Common::SubscribeOnMainThread<PlayedCardBody>(
        network.GetStream(WebsocketEvents::Played), _dispatcher,
        [this](const PlayedCardBody& body) { PlayedCard(body); });
    _disposables += Common::SubscribeOnMainThread<GetAnnouncesBody>(
        network.GetStream(WebsocketEvents::GetAnnounces), _dispatcher,
        [this](const GetAnnouncesBody& body) { GetAnnounces(body); });
    _disposables +=
        Common::SubscribeOnMainThread<GetCardsBody>(network.GetStream(WebsocketEvents::GetCards), _dispatcher,
                                                    [this](const GetCardsBody& body) { GetCards(body); });
}

void HandController::DeInitialize()
{
    _disposables.Dispose();
}

int HandController::GetTrump() const
{
    return _playerService.Trump();
}

void HandController::AddCardItemToRoomService(std::shared_ptr<CardItem> widget)
{
    _roomService.AddToTableCardsList(std::move(widget));
}

void HandController::Reconnect(const Network::Data::ReconnectBody& body)
{
    if (!body.active)
    {
        return;
    }
    _resumedCards.clear();
    for (const auto& played : body.playedCards)
    {
        if (PlayerPositionExtensions::Index(played.playerPosition) == _playerID)
        {
            _resumedCards.push_back(played.card);
        }
    }
    // Assigned, not added, so a repeated reconnect does not count twice. With three of this seat's
    // cards in the body the count is 3; a replay of one of them leaves it at 3, and the next new
    // card makes it 4.
    _playedThisRound = static_cast<int>(_resumedCards.size());
}

void HandController::PlayedCard(const Network::Data::PlayedCardBody& body)
{
    if (PlayerPositionExtensions::Index(body.playerPosition) != _playerID)
    {
        return;
    }
    if (std::find(_resumedCards.begin(), _resumedCards.end(), body.card) != _resumedCards.end())
    {
        // Replayed from the stored round: already counted, and the deck lays the unfinished
        // trick's cards itself.
        return;
    }
    ++_playedThisRound;
    OnGetCard.Raise(Data::CardData(nullptr, body.card), GetTrump());
    _soundManager.PlaySFX(SoundType::CardPlace);
}

void HandController::GetAnnounces(const Network::Data::GetAnnouncesBody& body)
{
    if (body.trick != DeclarationsShownTrick)
    {
        return;
    }
    // This seat's announces go into one list, so that two of them, say of three and four cards,
    // raise one event with seven cards and play one sound.
    std::vector<Data::Card> cards;
    for (const auto& announce : body.announces)
    {
        if (PlayerPositionExtensions::Index(announce.Player) != _playerID)
        {
            continue;
        }
        const std::vector<Data::Card> shown = AnnounceCards::Of(announce);
        cards.insert(cards.end(), shown.begin(), shown.end());
    }
    if (!cards.empty())
    {
        OnGetAnnounces.Raise(cards);
        _soundManager.PlaySFX(SoundType::CardPlace);
    }
}

void HandController::GetCards(const Network::Data::GetCardsBody& body)
{
    // Exactly five cards mark a new round; a message of another size leaves the count and the list
    // as they are.
    if (body.cards.size() == FirstDealCards)
    {
        // Reset before the event, so that listeners find a count of zero. A card left in the list
        // would be taken for a replay when it is played again in the new round, and would be
        // neither counted nor shown.
        _playedThisRound = 0;
        _resumedCards.clear();
        OnNewDeal.Raise();
    }
}

} // namespace Views::Gameplay
