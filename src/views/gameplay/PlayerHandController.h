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
class TalkedBody;
class ValidCardsBody;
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

// The logic of the user's hand: turns the table's messages into hand operations for its view
// (the dealt cards, legal cards, declared cards, the user's own card played, the turned-up card taken,
// a re-deal, a resumed game), knows how long the deck's animation runs before the user's cards
// may appear, and sends the card the user plays.
class PlayerHandController
{
public:
    using Card = Data::Card;

    explicit PlayerHandController(const TableServices& services);
    ~PlayerHandController();
    PlayerHandController(const PlayerHandController&) = delete;
    PlayerHandController& operator=(const PlayerHandController&) = delete;

    // Listening to the table's messages, in the order the hand needs them; DeInitialize ends it.
    void Initialize();
    void DeInitialize();

    // The trump suit (0..3), or -1 outside a contract.
    int GetTrump() const;
    // Seconds to wait before new cards appear in the hand, so that they arrive when the deck's
    // animation has dealt the user's batch.
    float GetDelay() const;
    // The resumed state: a hand of a game resumed at start-up that has not checked itself yet.
    void SetReconnectState(bool isRconnected) { _isReconnected = isRconnected; }
    bool IsReconnected() const { return _isReconnected; }

    // The legal cards of the latest turn, and whether a card is one of them.
    const std::vector<Card>& GetValidCards() const { return _validCards; }
    bool CheckCardsValidState(const Card& card) const;
    // The user's cards as last dealt, in hand order.
    const std::vector<Card>& GetCards() const { return _cards; }

    // Sends the user's card and lays its widget on the table.
    void PlayCard(const Data::CardData& cardData, std::shared_ptr<CardItem> cardItem);
    // Lays on the table the widget of a card the game reports as played without the user's tap (a
    // resumed game replaying its tricks): the game has it already, so nothing is sent.
    void PlaceCard(const Data::CardData& cardData, std::shared_ptr<CardItem> cardItem);

    // What the view does.
    Common::Event<> DestroyHand;
    Common::Event<const std::vector<Card>&> OnGetCards;
    Common::Event<const std::vector<Card>&> OnGetValidCards;
    Common::Event<const std::vector<Card>&> OnGetAnnounces;
    Common::Event<const Data::CardData&> OnPlayCard;
    Common::Event<const Card&> OnTalked;
    Common::Event<> OnExternalValidation;

    // The cards the user played in this round, and whether declared cards are raised right now.
    std::vector<Card> playedCards;
    bool isAnnounceShown = false;

    // The reactions to each message.
    void Reconnect(const Network::Data::ReconnectBody& body);
    void GetCards(const Network::Data::GetCardsBody& body);
    void ShowValidCards(const Network::Data::ValidCardsBody& body);
    void ShowValidbids();
    void GetAnnounces(const Network::Data::GetAnnouncesBody& body);
    void PlayedCard(const Network::Data::PlayedCardBody& body);
    void Talked(const Network::Data::TalkedBody& body);
    void RoundEnd();

    // The display order of a hand with no trump: stable, so equal cards keep their incoming order.
    static std::vector<Card> SortByType(std::vector<Card> cards);

private:
    Network::INetworkService& _networkService;
    Common::MainThreadDispatcher& _dispatcher;
    Services::RoomService& _roomService;
    Services::PlayerService& _playerService;
    Services::SoundManager& _soundManager;
    Common::CompositeDisposable _disposables;

    std::vector<Card> _cards;
    std::vector<Card> _validCards;
    float _dealRepeatingDelay = 0.0f;
    float _takeOpenCardDelay = 0.0f;
    bool _isReconnected = false;
};

} // namespace Views::Gameplay
