#pragma once

#include "common/CompositeDisposable.h"
#include "common/Event.h"
#include "views/gameplay/CardData.h"

#include <memory>
#include <vector>

namespace Common
{
class MainThreadDispatcher;
}

namespace Network
{
class INetworkService;
namespace Data
{
struct ReconnectBody;
}
} // namespace Network

namespace Services
{
class PlayerService;
class RoomService;
} // namespace Services

namespace Views::Gameplay
{

class CardItem;
struct TableServices;

// The logic of the last-trick panel: the eight-card deal starts the round's tricks, every trick's
// end refreshes the panel from the table's last trick, the round's end puts it away. Made per
// table; main thread only.
class LastHandViewController
{
public:
    explicit LastHandViewController(const TableServices& services);
    ~LastHandViewController();
    LastHandViewController(const LastHandViewController&) = delete;
    LastHandViewController& operator=(const LastHandViewController&) = delete;

    // Listening to GetCards, RoundEnd and TrickEnd, until de-initialised.
    void Initialize();
    void DeInitialize();

    // What the panel hears: the eight-card deal, the round's end, a trick's end.
    Common::Event<> OnRoundStart;
    Common::Event<> OnRoundEnd;
    Common::Event<> OnTrickEnd;
    // A resumed game's last trick taken (no widgets of it exist) and the contract's trump; raised
    // after the round's start so that the panel shows faces rather than backs.
    Common::Event<const std::vector<Data::Card>&, int> OnResumedTrick;

    // The card widgets of the trick just taken (empty once a later end of the same trick has
    // taken them) and the trump suit of the round.
    struct LastHand
    {
        const std::vector<std::shared_ptr<CardItem>>& CardItems;
        int Trump;
    };
    LastHand GetLastHand() const;

private:
    void GetCards(std::size_t cardCount);
    void ShowRoundResult();
    void TrickEnd();
    void Reconnect(const Network::Data::ReconnectBody& body);
    void ShowResumedTrick();

    Network::INetworkService& _networkService;
    Common::MainThreadDispatcher& _dispatcher;
    Services::RoomService& _roomService;
    Services::PlayerService& _playerService;
    Common::CompositeDisposable _disposables;
    // The resumed round's last trick taken, until a trick of the game's own ends or the round does.
    std::vector<Data::Card> _resumedTrick;
    int _resumedTrump = -1;
};

} // namespace Views::Gameplay
