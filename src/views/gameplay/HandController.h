#pragma once

#include "common/CompositeDisposable.h"
#include "common/Event.h"
#include "network/data/Card.h"
#include "views/gameplay/CardData.h"
#include "views/gameplay/TableServices.h"

#include <memory>
#include <vector>

namespace Network
{
class INetworkService;
namespace Data
{
class GetAnnouncesBody;
class GetCardsBody;
class PlayedCardBody;
class ReconnectBody;
} // namespace Data
} // namespace Network

namespace Common
{
class MainThreadDispatcher;
}

namespace Services
{
class PlayerService;
class RoomService;
class SoundManager;
} // namespace Services

namespace Views::Gameplay
{

class CardItem;

// The logic of one computer seat's hand (East 1, North 2, West 3): the seat's played cards and
// its declared cards shown in the second trick, and the start of each deal, which empties the
// seat's closed hand. Main thread only.
class HandController
{
public:
    HandController(const TableServices& services, int seat);
    ~HandController();
    HandController(const HandController&) = delete;
    HandController& operator=(const HandController&) = delete;

    // Listening to the played cards, the declarations and the deals; DeInitialize ends it.
    void Initialize();
    void DeInitialize();

    // The seat this hand belongs to (engine seat index).
    void SetID(int playerID) { _playerID = playerID; }
    int GetID() const { return _playerID; }
    // The trump suit (0..3), or -1 outside a contract.
    int GetTrump() const;
    // A card the seat played joins the trick on the table.
    void AddCardItemToRoomService(std::shared_ptr<CardItem> widget);

    // What the view does: the seat played this card (with the trump of the moment); the seat shows
    // these declared cards; a new round's first deal begins (the closed hand is emptied).
    Common::Event<const Data::CardData&, int> OnGetCard;
    Common::Event<const std::vector<Data::Card>&> OnGetAnnounces;
    Common::Event<> OnNewDeal;

    // How many cards the seat has played of this round: in a resumed round also those it played
    // before the game was stored, which the table never saw fly.
    int PlayedThisRound() const { return _playedThisRound; }

    // The reactions to each message.
    void Reconnect(const Network::Data::ReconnectBody& body);
    void PlayedCard(const Network::Data::PlayedCardBody& body);
    void GetAnnounces(const Network::Data::GetAnnouncesBody& body);
    void GetCards(const Network::Data::GetCardsBody& body);

private:
    Network::INetworkService& _networkService;
    Common::MainThreadDispatcher& _dispatcher;
    Services::RoomService& _roomService;
    Services::PlayerService& _playerService;
    Services::SoundManager& _soundManager;
    Common::CompositeDisposable _disposables;
    int _playerID;
    int _playedThisRound = 0;
    // The seat's cards of a resumed round played before the game was stored: a replay of one of
    // them is not counted again.
    std::vector<Data::Card> _resumedCards;
};

} // namespace Views::Gameplay
