#pragma once

#include "common/CompositeDisposable.h"
#include "common/Event.h"
#include "network/data/Card.h"
#include "views/gameplay/TableServices.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Network
{
class INetworkService;
namespace Data
{
class GetCardsBody;
class GetOpenedCardBody;
class TalkedBody;
class ReconnectBody;
class TrickEndBody;
class TalkStateBody;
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

// The logic of the deck in the middle of the table: it starts the deal animation for each deal
// (five cards a seat, then the completing three) and remembers the round's first seat, keeps the
// turned-up card, sends it to the seat that took it and sets the trump, hands the trick's cards
// over to be swept to the winner, and hides the turned-up card while a bidding popup shows it.
// After the game's end it deals no more. Main thread only.
class DeckViewController
{
public:
    using CardItemPtr = std::shared_ptr<CardItem>;

    explicit DeckViewController(const TableServices& services);
    ~DeckViewController();
    DeckViewController(const DeckViewController&) = delete;
    DeckViewController& operator=(const DeckViewController&) = delete;

    // Listening to the deals, the turned-up card, the bids, the tricks, the game's end and the
    // bidding popups' state; DeInitialize ends it.
    void Initialize();
    void DeInitialize();

    // The turned-up card (none until the deal's first bid), the round's first seat, the deal's sound.
    const std::optional<Data::Card>& GetOpenCard() const;
    int GetDealOrder() const;
    void PlayShuffleSound();

    // What the view does: deal that many cards a seat; the turned-up card goes to a seat; sweep
    // these cards to the winner's seat; shrink the turned-up card away while the user's bidding
    // popup shows it (true) or bring it back (false).
    Common::Event<int> OnDealCards;
    Common::Event<int> OnTakeOpenCard;
    Common::Event<const std::vector<CardItemPtr>&, int> OnMoveToHeap;
    Common::Event<bool> OnChangeOpenCardState;
    // A resumed round: the unfinished trick's cards (seat index and card, in play order) and the
    // trump suit, to lay on the table.
    Common::Event<const std::vector<std::pair<int, Data::Card>>&, int> OnResumeTrick;

    // The reactions to each message.
    void GetCards(const Network::Data::GetCardsBody& body);
    void GetAndSetOpenCard(const Network::Data::GetOpenedCardBody& body);
    void Talked(const Network::Data::TalkedBody& body);
    void TrickEnd(const Network::Data::TrickEndBody& body);
    void GameEnd();
    void GetOpenCardState(const Network::Data::TalkStateBody& body);
    void Reconnect(const Network::Data::ReconnectBody& body);
    // The table's cards of a resumed trick join the list the next trick's end sweeps.
    void AddTableCard(CardItemPtr card);

    bool IsGameEnded() const { return _isGameEnded; }

private:
    Network::INetworkService& _networkService;
    Common::MainThreadDispatcher& _dispatcher;
    Services::RoomService& _roomService;
    Services::PlayerService& _playerService;
    Services::SoundManager& _soundManager;
    Common::CompositeDisposable _disposables;
    bool _isGameEnded = false;
};

} // namespace Views::Gameplay
