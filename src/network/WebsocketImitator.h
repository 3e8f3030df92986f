#pragma once

#include "common/Event.h"
#include "common/Subscription.h"
#include "engine/game/RoundState.h"
#include "host/ComputerLevel.h"
#include "network/IGameEngine.h"
#include "network/SavedGameWriter.h"
#include "network/data/BaseSocketReceiveBody.h"
#include "network/data/BaseSocketSendBody.h"
#include "network/data/ReconnectBody.h"
#include "network/data/WebsocketEvents.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Platform
{
class IPreferences;
class Lifecycle;
} // namespace Platform

namespace Network
{

// Stands where a game server's connection would stand: it runs at most one game of the engine,
// answers the interface's messages by starting, feeding or stopping it, and turns every engine
// event into a message for its subscriber (the network service). It keeps an unfinished game in
// the preferences when the application is paused or quits, resumes it at the next start, and
// reloads the scene when the application comes back after 20 seconds or more.
//
// Initialize, Send, StopEngine and the lifecycle notifications run on the main thread; messages
// made from engine events are emitted on the game thread.
class WebsocketImitator
{
public:
    using Body = std::shared_ptr<const Data::BaseSocketReceiveBody>;
    using SendBody = std::shared_ptr<const Data::BaseSocketSendBody>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    // Makes the engine of a new table, with computer seats of the level the settings name.
    using EngineFactory = std::function<std::shared_ptr<IGameEngine>(Belot::Engine::ComputerLevel)>;
    using ErrorLog = std::function<void(const std::string&)>;

    // Preference keys: the saved round state, the moment the application went to the background,
    // and the declarations setting (the player service's key; 1 = on, taken as on when absent).
    static constexpr const char* SessionProgressKey = "last-session-progress";
    static constexpr const char* BackgroundTimeKey = "app-background-time";
    static constexpr const char* DeclarationsKey = "is-declaration-enabled-key";
    // The computer players' level of the tables started from now on: 0 standard, 1 Expert.
    static constexpr const char* ComputerPlayersKey = "computer-players-level-key";

    // After this long in the background a return reloads the scene.
    static constexpr double BackgroundTerminationSeconds = 20.0;

    // What the imitator is built with. The engine factory makes the game of each start (the engine
    // host when empty); the think bounds (milliseconds) are the pace each game is started with, its
    // own whatever other games in the process do; the clock gives the local time; the error log
    // receives the rare error lines (the game's log when empty).
    struct Options
    {
        EngineFactory engineFactory;
        int thinkTimeMin = 900;
        int thinkTimeMax = 1000;
        Clock clock = []
        {
            return std::chrono::system_clock::now();
        };
        ErrorLog errorLog;
        // Whether the game is stored after the contract and after every trick.
        bool autosave = true;
    };

    WebsocketImitator(Platform::IPreferences& preferences, Platform::Lifecycle& lifecycle, Options options);
    ~WebsocketImitator();
    WebsocketImitator(const WebsocketImitator&) = delete;
    WebsocketImitator& operator=(const WebsocketImitator&) = delete;

    // The subscriber list: every message goes to each subscriber, synchronously on the emitting
    // thread; with no subscriber it is dropped.
    Common::Event<Data::WebsocketEvents, const Body&> OnEvent;

    // Once, after the subscriber is in place: with no saved game emits an inactive Reconnect; with
    // one, emits an active Reconnect with its scores, restarts it and emits JoinRoom; a saved game
    // in which a team already reached the target is announced the same way (the start then opens
    // the lobby) but forgotten, and not restarted. A saved game
    // that cannot be read is reported on the error log and the start is as with none. Then listens
    // to the application's pause and quit.
    void Initialize();

    // The interface's messages, by their kind: FindRoom emits JoinRoom and starts a game; Talk and
    // Play hand the user's bid (always taking the card) and card to the engine; Leave ends the game
    // as StopEngine does and emits LeaveAck at once. Talk, Play and Leave with no game are ignored.
    // Any other kind throws std::out_of_range "event you are trying to send is not implemented
    // <kind>"; a body of the wrong class throws Common::WrongBodyClassError.
    void Send(const SendBody& body);

    // Ends the game: the engine's events are no longer heard, it is stopped and forgotten. The
    // imitator does so itself on Leave, at the game's end (on the game thread, inside the engine's
    // own event), before a new game and when the application quits; calling it again does nothing.
    // Asked for on the game thread while it tells the game's end, it stops only the game that
    // ended, not one a listener has started meanwhile.
    void StopEngine();

    bool HasEngine() const;

    // Waits until the game stored after the contract and after each trick has reached the
    // preferences (those saves are written by a worker thread).
    void FlushSaves() { _savedGame.Flush(); }

private:
    // The stored round's complete tricks: their winners and each team's points, for the table.
    static void AddCompleteTricks(const Belot::Engine::Game::RoundState& round,
                                  Data::ReconnectBody& reconnect);
    // Keeps engine events out while the imitator goes away: a handler runs only while the gate is
    // open, and closing it waits for the handlers running on the game thread.
    struct HandlerGate
    {
        std::shared_mutex mutex;
        bool open = true;
    };

    void StartEngine(int maxScore, std::optional<Belot::Engine::Game::RoundState> roundState,
                     bool isAnnounceEnabled);
    std::shared_ptr<IGameEngine> CurrentEngine() const;
    void ReleaseRetiredEngine();

    // The application's lifecycle.
    void OnApplicationQuit();
    void OnApplicationPause(bool paused);
    bool BackgroundTerminationPointPassed() const;
    // Stores the running game's round state, or forgets the stored one when no game runs.
    void SaveSessionProgress();
    // On the game thread, once the contract is made and after each trick: hands the running
    // game to the worker that stores it, so that a crash loses at most the trick in progress.
    void Autosave() const;

    void Emit(Data::WebsocketEvents kind, Body body) const;
    void LogError(const std::string& text) const;

    // The engine's events, on the game thread.
    void CardDistribution(const Belot::Engine::Players::CardDistributionContext& context) const;
    void InGetBid(const Belot::Engine::Players::PlayerGetBidContext& context) const;
    void OnBidAction(const Belot::Engine::Players::PlayerGetBidContext& context) const;
    void InGetAnnounces(const Belot::Engine::Players::PlayerGetAnnouncesContext& context) const;
    void InPlayCard(const Belot::Engine::Players::PlayerPlayCardContext& context) const;
    void OnPlayCardAction(const Belot::Engine::Game::PlayCardAction& action) const;
    void OnTrickEnd(const Belot::Engine::Game::TrickResult& result) const;
    void OnRoundEnd(const Belot::Engine::Game::RoundResult& result) const;
    void OnGameEnd(const Belot::Engine::Game::GameResult& result);

    template <typename Argument, typename Handler>
    Common::Subscription Relay(IGameEngine::EngineEvent<Argument>& event, Handler handler);

    Platform::IPreferences& _preferences;
    Platform::Lifecycle& _lifecycle;
    Options _options;
    std::string _lastSessionInfo;

    // The running game and its relays; the game thread clears them at the game end, so they are
    // guarded. An engine stopped from inside its own event is kept until the main thread drops it.
    mutable std::mutex _engineMutex;
    std::shared_ptr<IGameEngine> _engine;
    std::vector<Common::Subscription> _engineSubscriptions;
    std::shared_ptr<IGameEngine> _retiredEngine;

    // Writes the saved game; autosaves on its worker, pause, quit and the game's end at once.
    mutable SavedGameWriter _savedGame{_preferences, SessionProgressKey};

    std::shared_ptr<HandlerGate> _handlerGate = std::make_shared<HandlerGate>();
    std::vector<Common::Subscription> _lifecycleSubscriptions;
};

} // namespace Network
