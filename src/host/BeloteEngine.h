#pragma once

#include "common/Event.h"
#include "engine/EngineSettings.h"
#include "engine/ThinkPace.h"
#include "engine/game/BidType.h"
#include "engine/game/GameResult.h"
#include "engine/game/PlayCardAction.h"
#include "engine/game/RoundResult.h"
#include "engine/game/RoundState.h"
#include "engine/game/TrickResult.h"
#include "engine/players/CardDistributionContext.h"
#include "engine/players/PlayerGetAnnouncesContext.h"
#include "host/ComputerLevel.h"
#include "engine/players/PlayerGetBidContext.h"
#include "engine/players/PlayerPlayCardContext.h"
#include "engine/players/PlayerPosition.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Belot::Engine
{

// Runs one game for the application: the human at South, a computer player at East, North and
// West, the game on its own thread, every question and notice of the seats relayed as one of the
// engine's events (all raised on the game thread), and the human's answers taken from the
// application's thread.
//
// The game thread works on a block it shares with the engine (the seats, the game and the relay
// lock), so that block lives until the thread has ended, even when the engine is destroyed first.
// Stopping detaches the host first, then asks the game thread to stop: a think pause or the human
// seat's wait ends at once and the thread unwinds without raising anything more.
class BeloteEngine
{
public:
    // Creates the human seat, the three computer seats of the given level and the game, and
    // attaches the relays.
    explicit BeloteEngine(ComputerLevel level = ComputerLevel::Standard);
    // Stops the game, as Stop does, if it still runs.
    ~BeloteEngine();

    BeloteEngine(const BeloteEngine&) = delete;
    BeloteEngine& operator=(const BeloteEngine&) = delete;

    // Process-wide settings, the same objects as EngineSettings' (think bounds in ms, declarations switch).
    static inline std::atomic<int>& TimeToThinkMin = EngineSettings::TimeToThinkMin;
    static inline std::atomic<int>& TimeToThinkMax = EngineSettings::TimeToThinkMax;
    static inline std::atomic<bool>& AnnounceEnabled = EngineSettings::AnnounceEnabled;
    static void Wait() { EngineSettings::Wait(); }

    // The nine events, all raised on the game thread; the first argument is the sender (the engine
    // itself for OnBidAction, OnPlayCardAction and InCardDistribution; the seat's player otherwise:
    // the human seat, or for a computer seat its decorator for InGetBid and the computer player for
    // the others). Arguments are the engine's live objects: a handler copies what it keeps. A
    // handler must not block waiting for the application's thread.
    Common::Event<const void*, const Players::PlayerGetBidContext&> InGetBid;
    Common::Event<const void*, const Players::PlayerGetBidContext&> OnBidAction;
    Common::Event<const void*, const Players::PlayerGetAnnouncesContext&> InGetAnnounces;
    Common::Event<const void*, const Players::PlayerPlayCardContext&> InPlayCard;
    Common::Event<const void*, const Game::PlayCardAction&> OnPlayCardAction;
    Common::Event<const void*, const Game::TrickResult&> OnTrickEnd;
    Common::Event<const void*, const Game::RoundResult&> OnRoundEnd;
    Common::Event<const void*, const Game::GameResult&> OnGameEnd;
    Common::Event<const void*, const Players::CardDistributionContext&> InCardDistribution;

    // Starting (once; a second start, or a start after Stop, does nothing): Start makes a fresh
    // RoundState(firstToPlay, 1, 0, 0, 0, maxScore, Unknown); StartTask runs the game on a worker
    // thread and returns at once; StartThread on a dedicated thread named "BelotEngine". Both set
    // AnnounceEnabled first. The game keeps the think pace it is started with for its whole life:
    // the one given, or else the process-wide bounds as they stand at the start. An error on the
    // game thread ends the game and is logged; no event reports it.
    void Start(Players::PlayerPosition firstToPlay, int maxScore, bool isAnnounceEnabled);
    void StartTask(Game::RoundState roundState, bool isAnnounceEnabled);
    void StartTask(Game::RoundState roundState, bool isAnnounceEnabled, ThinkPace pace);
    void StartThread(Game::RoundState roundState, bool isAnnounceEnabled);

    // The human's answers, from the application's thread. SetBid acts only for South; an empty
    // bid type clears the pending answer. SetPlayCardAction acts whatever the position.
    void SetBid(std::optional<Game::BidType> bidType, bool take, Players::PlayerPosition playerPosition);
    void SetPlayCardAction(std::optional<Game::PlayCardAction> action,
                           Players::PlayerPosition playerPosition);

    // A consistent snapshot (a copy made under the lock the game thread holds while it changes the
    // state), safe to serialize while the game runs; after Stop (or before any game) a fresh default
    // RoundState (South, 1, 0, 0, 0, 1510, Unknown).
    Game::RoundState GetRoundState() const;
    // The same snapshot for saving the game, or none when there is nothing to resume: before the
    // start, after Stop, and once the game's last round has won it (the game then only waits for
    // the seats to hear the end).
    std::optional<Game::RoundState> GetResumableRoundState() const;

    // Whether this engine's game thread is still running: false before the start, once the game
    // has ended, and once a stopped game thread has unwound (which, after a Stop from inside a
    // handler, happens a moment later).
    bool IsRunning() const;

    // Detaches every relay (and drops the host's handlers of the nine events), asks the game thread
    // to stop and drops the game. Never throws, never hangs. From another thread it returns within
    // about 100 ms and no event reaches the host afterwards; from inside an event handler on the
    // game thread itself it does not wait for that thread, and the rest of that raise is skipped.
    void Stop();

private:
    struct Session;
    enum class ThreadKind
    {
        Task,
        Named,
    };

    void Launch(Game::RoundState roundState, bool isAnnounceEnabled, ThinkPace pace, ThreadKind kind);
    // The body of the game thread: the game to its end, or until a stop request or an error.
    static void RunGame(Session& session, Players::PlayerPosition firstToPlay, int maxScore, ThinkPace pace);
    void AttachRelays();
    void ClearEvents();

    mutable std::mutex engineMutex;
    // The running game's shared block; null after Stop.
    std::shared_ptr<Session> session;
    // The block of a stopped game, so that a second Stop racing the first still waits for a relay
    // in flight.
    std::weak_ptr<Session> stoppedSession;
    std::thread gameThread;
};

} // namespace Belot::Engine
