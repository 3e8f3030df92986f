#pragma once

#include "common/CompositeDisposable.h"
#include "common/Event.h"

namespace Common
{
class MainThreadDispatcher;
}

namespace Network
{
class INetworkService;
}

namespace Views::Gameplay
{

struct TableServices;

// The logic of the round points panel: a contract made (the eight-card deal), every trick's card
// points once (each trick's end arrives four times with the same number), and the round's end.
// Made per table; main thread only.
class RoundPointsViewController
{
public:
    explicit RoundPointsViewController(const TableServices& services);
    ~RoundPointsViewController();
    RoundPointsViewController(const RoundPointsViewController&) = delete;
    RoundPointsViewController& operator=(const RoundPointsViewController&) = delete;

    // Listening to GetCards, RoundEnd and TrickEnd, until de-initialised.
    void Initialize();
    void DeInitialize();

    // What the panel hears: the eight-card deal, the round's end, and a trick's points (us, them).
    Common::Event<> OnGetCards;
    Common::Event<> OnRoundEnd;
    Common::Event<int, int> OnTrickEnd;
    // A resumed round: the totals of its tricks taken before the table existed.
    Common::Event<int, int> OnReconnect;

private:
    void GetCards(std::size_t cardCount);
    void RoundEnd();
    void TrickEnd(int trickNumber, int southNorthPoints, int eastWestPoints);
    void Reconnect(int completeTricks, int southNorthPoints, int eastWestPoints);

    Network::INetworkService& _networkService;
    Common::MainThreadDispatcher& _dispatcher;
    Common::CompositeDisposable _disposables;
    // The last trick whose points were added.
    int _trickNumber = 0;
};

} // namespace Views::Gameplay
