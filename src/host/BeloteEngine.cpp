#include "host/BeloteEngine.h"

#include "ai/bot/BeloteBot.h"
#include "ai/expert/ExpertPlayer.h"
#include "common/Subscription.h"
#include "engine/GameStoppedException.h"
#include "engine/mechanics/BelotGame.h"
#include "host/OpenCardsPlayerDecorator.h"
#include "host/UiPlayer.h"
#include "log/Log.h"

#include <stop_token>
#include <vector>

#if defined(__linux__)
#include <pthread.h>
#endif

namespace Belot::Engine
{

using Players::PlayerPosition;

// Everything the game thread touches. The engine and the game thread each hold a reference, so
// the block outlives whichever ends last.
struct BeloteEngine::Session
{
    explicit Session(ComputerLevel level)
        : south(stopSource.get_token()), east(ComputerPlayer(level)), north(ComputerPlayer(level)),
          west(ComputerPlayer(level)), game(south, east, north, west)
    {
        // The game thread changes its state under the game's lock, so the host may copy it any time.
        game.EnableRoundStateSnapshots();
    }

    // Ends every relay: once this returns no relay is running on another thread and none will
    // reach the host again. On the game thread itself (from inside a handler) the lock is taken
    // again by the same thread, and the raise in progress goes on without the host.
    static std::unique_ptr<Players::IPlayer> ComputerPlayer(ComputerLevel level)
    {
        if (level == ComputerLevel::Expert)
        {
            return std::make_unique<AI::Expert::ExpertPlayer>();
        }
        return std::make_unique<AI::Bot::BeloteBot>();
    }

    void Detach()
    {
        std::lock_guard lock(relayMutex);
        host = nullptr;
        for (auto& relay : relays)
        {
            relay.Dispose();
        }
    }

    std::stop_source stopSource;
    UI::Windows::UiPlayer south;
    OpenCardsPlayerDecorator east;
    OpenCardsPlayerDecorator north;
    OpenCardsPlayerDecorator west;
    GameMechanics::BelotGame game;

    // Held by a relay while it raises an engine event, and by Detach.
    std::recursive_mutex relayMutex;
    BeloteEngine* host = nullptr;
    std::vector<Common::Subscription> relays;

    // Guarded by the engine's mutex.
    bool started = false;
    // From the start until the game thread has finished its work.
    std::atomic<bool> running{false};
};

namespace
{

enum class Sender
{
    Seat,
    Engine,
};

// Subscribes a relay from a seat's event to one of the engine's events.
template <typename Session, typename Argument, typename Engine>
Common::Subscription Relay(Session& session, Common::Event<const void*, const Argument&>& seatEvent,
                           Common::Event<const void*, const Argument&> Engine::*engineEvent, Sender sender)
{
    return seatEvent.Subscribe(
        [&session, engineEvent, sender](const void* seat, const Argument& argument)
        {
            std::lock_guard lock(session.relayMutex);
            Engine* host = session.host;
            if (host != nullptr)
            {
                (host->*engineEvent)
                    .Raise(sender == Sender::Engine ? static_cast<const void*>(host) : seat, argument);
            }
        });
}

} // namespace

BeloteEngine::BeloteEngine(ComputerLevel level) : session(std::make_shared<Session>(level))
{
    AttachRelays();
}

BeloteEngine::~BeloteEngine()
{
    Stop();
}

void BeloteEngine::AttachRelays()
{
    auto& state = *session;
    state.host = this;
    auto& relays = state.relays;
    const auto relaySeat = [&](Players::IPlayer& seat, auto& inGetBidEvent)
    {
        relays.push_back(Relay(state, inGetBidEvent, &BeloteEngine::InGetBid, Sender::Seat));
        relays.push_back(Relay(state, seat.InGetBidAction, &BeloteEngine::OnBidAction, Sender::Engine));
        relays.push_back(
            Relay(state, seat.InPlayCardAction, &BeloteEngine::OnPlayCardAction, Sender::Engine));
        relays.push_back(Relay(state, seat.InfoChangedInPlayCard, &BeloteEngine::InPlayCard, Sender::Seat));
        relays.push_back(Relay(state, seat.InTrickEnd, &BeloteEngine::OnTrickEnd, Sender::Seat));
        relays.push_back(Relay(state, seat.InRoundEnd, &BeloteEngine::OnRoundEnd, Sender::Seat));
        relays.push_back(Relay(state, seat.InGameEnd, &BeloteEngine::OnGameEnd, Sender::Seat));
        relays.push_back(
            Relay(state, seat.InfoChangedInGetAnnounces, &BeloteEngine::InGetAnnounces, Sender::Seat));
    };
    relaySeat(state.south, state.south.InfoChangedInGetBid);
    relaySeat(state.east, state.east.InfoChangedInGetBid);
    relaySeat(state.north, state.north.InfoChangedInGetBid);
    relaySeat(state.west, state.west.InfoChangedInGetBid);
    // Only the human seat is told the hands.
    relays.push_back(
        Relay(state, state.south.InCardDistribution, &BeloteEngine::InCardDistribution, Sender::Engine));
}

void BeloteEngine::Start(PlayerPosition firstToPlay, int maxScore, bool isAnnounceEnabled)
{
    StartTask(Game::RoundState(firstToPlay, 1, 0, 0, 0, maxScore, Game::GameState::Unknown),
              isAnnounceEnabled);
}

void BeloteEngine::StartTask(Game::RoundState roundState, bool isAnnounceEnabled)
{
    StartTask(std::move(roundState), isAnnounceEnabled, EngineSettings::DefaultThinkPace());
}

void BeloteEngine::StartTask(Game::RoundState roundState, bool isAnnounceEnabled, ThinkPace pace)
{
    Launch(std::move(roundState), isAnnounceEnabled, pace, ThreadKind::Task);
}

void BeloteEngine::StartThread(Game::RoundState roundState, bool isAnnounceEnabled)
{
    Launch(std::move(roundState), isAnnounceEnabled, EngineSettings::DefaultThinkPace(), ThreadKind::Named);
}

void BeloteEngine::Launch(Game::RoundState roundState, bool isAnnounceEnabled, ThinkPace pace,
                          ThreadKind kind)
{
    std::lock_guard lock(engineMutex);
    if (session == nullptr || session->started)
    {
        return;
    }
    AnnounceEnabled = isAnnounceEnabled;

    // The game adopts the state before its thread exists, so a snapshot taken right after the
    // start already is the game being resumed (GetRoundState holds the engine's mutex too).
    const auto firstToPlay = roundState.FirstInRound;
    const auto maxScore = roundState.MaxScore;
    session->game.GetRoundState() = std::move(roundState);

    session->started = true;
    session->running = true;
    try
    {
        gameThread = std::thread(
            [shared = session, firstToPlay, maxScore, pace, kind]
            {
                if (kind == ThreadKind::Named)
                {
                // Named from inside, so that the name holds before the game raises anything.
#if defined(__linux__)
                    pthread_setname_np(pthread_self(), "BelotEngine");
#endif
                }
                RunGame(*shared, firstToPlay, maxScore, pace);
            });
    }
    catch (...)
    {
        // No thread could be made: nothing runs, the caller hears why and may start again.
        session->running = false;
        session->started = false;
        throw;
    }
}

void BeloteEngine::RunGame(Session& session, PlayerPosition firstToPlay, int maxScore, ThinkPace pace)
{
    // Every think pause and the human seat's wait on this thread end when the game is asked to stop,
    // and every pause keeps the game's own pace whatever another game or the defaults do meanwhile.
    const EngineSettings::ScopedStopToken stopToken(session.stopSource.get_token());
    const EngineSettings::ScopedThinkPace thinkPace(pace);
    try
    {
        session.game.PlayGame(firstToPlay, maxScore);
    }
    catch (const GameStoppedException&)
    {
        // Stopped by the host: nothing more to raise.
    }
    catch (const std::exception& error)
    {
        Log::Error("Belote game ended by an error: {}", error.what());
    }
    catch (...)
    {
        Log::Error("Belote game ended by an unknown error.");
    }
    session.running = false;
}

void BeloteEngine::SetBid(std::optional<Game::BidType> bidType, bool take, PlayerPosition playerPosition)
{
    if (playerPosition != PlayerPosition::South)
    {
        return;
    }
    std::lock_guard lock(engineMutex);
    if (session != nullptr)
    {
        session->south.SetBid(bidType, take);
    }
}

void BeloteEngine::SetPlayCardAction(std::optional<Game::PlayCardAction> action, PlayerPosition)
{
    std::lock_guard lock(engineMutex);
    if (session != nullptr)
    {
        session->south.SetPlayCardAction(action);
    }
}

Game::RoundState BeloteEngine::GetRoundState() const
{
    std::lock_guard lock(engineMutex);
    if (session == nullptr)
    {
        return Game::RoundState();
    }
    return session->game.GetRoundStateSnapshot();
}

std::optional<Game::RoundState> BeloteEngine::GetResumableRoundState() const
{
    std::lock_guard lock(engineMutex);
    if (session == nullptr || !session->started)
    {
        return std::nullopt;
    }
    return session->game.GetResumableRoundStateSnapshot();
}

bool BeloteEngine::IsRunning() const
{
    std::lock_guard lock(engineMutex);
    const auto current = session != nullptr ? session : stoppedSession.lock();
    return current != nullptr && current->running;
}

void BeloteEngine::Stop()
{
    // Each step is taken even when an earlier one fails; stopping never fails.
    std::shared_ptr<Session> stopping;
    std::thread thread;
    try
    {
        std::lock_guard lock(engineMutex);
        if (session != nullptr)
        {
            stoppedSession = session;
        }
        stopping = session != nullptr ? std::move(session) : stoppedSession.lock();
        session = nullptr;
        thread = std::move(gameThread);
    }
    catch (...)
    {
    }
    // Handlers dropped first, so that a raise in progress on the game thread skips the rest; then
    // the relays, which waits for a relay running on another thread to finish.
    try
    {
        ClearEvents();
    }
    catch (...)
    {
    }
    if (stopping != nullptr)
    {
        try
        {
            stopping->Detach();
        }
        catch (...)
        {
        }
        stopping->stopSource.request_stop();
    }
    try
    {
        if (thread.joinable())
        {
            if (thread.get_id() == std::this_thread::get_id())
            {
                // Called from a handler on the game thread: it ends by itself once the handler returns.
                thread.detach();
            }
            else
            {
                thread.join();
            }
        }
    }
    catch (...)
    {
        // A thread that can be neither joined nor detached here must not end the process.
        if (thread.joinable())
        {
            thread.detach();
        }
    }
}

void BeloteEngine::ClearEvents()
{
    InGetBid.Clear();
    OnBidAction.Clear();
    InGetAnnounces.Clear();
    InPlayCard.Clear();
    OnPlayCardAction.Clear();
    OnTrickEnd.Clear();
    OnRoundEnd.Clear();
    OnGameEnd.Clear();
    InCardDistribution.Clear();
}

} // namespace Belot::Engine
