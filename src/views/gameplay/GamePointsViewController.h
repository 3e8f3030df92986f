#pragma once

#include "common/CompositeDisposable.h"
#include "common/Event.h"

#include <utility>

namespace Common
{
class MainThreadDispatcher;
}

namespace Network
{
class INetworkService;
}

namespace Services
{
class RoomService;
}

namespace Views::Gameplay
{

struct TableServices;

// The logic of the game points panel: it adds each round's game points once (the round result
// arrives four times, and the table controller has stored it by then), and the saved totals of a
// resumed game. Made per table; main thread only.
class GamePointsViewController
{
public:
    explicit GamePointsViewController(const TableServices& services);
    ~GamePointsViewController();
    GamePointsViewController(const GamePointsViewController&) = delete;
    GamePointsViewController& operator=(const GamePointsViewController&) = delete;

    // Listening to Reconnect, RoundEnd and GetCards, until de-initialised.
    void Initialize();
    void DeInitialize();

    // What the panel hears: a round was scored (once per deal; its points are GetGamePoints), and
    // the saved totals of the game (us, them), 0 and 0 when no game was resumed.
    Common::Event<> OnRoundEnd;
    Common::Event<int, int> OnReconnect;

    // The target of the game being played, and the (us, them) game points of the latest round.
    int GetMaxPoints() const;
    std::pair<int, int> GetGamePoints() const;

private:
    void Reconnect(int southNorthPoints, int eastWestPoints);
    void ShowRoundResult();
    void GetCards();

    Network::INetworkService& _networkService;
    Common::MainThreadDispatcher& _dispatcher;
    Services::RoomService& _roomService;
    Common::CompositeDisposable _disposables;
    bool _isGamePointsSet = false;
};

} // namespace Views::Gameplay
