/*
 * Gives network tests an engine whose course they control completely. Calls from the server end up
 * in public fields that a test reads afterwards, and the game moves on only when the test raises
 * one of the public events. The mutex guards the recorded calls, since an event may be raised on a
 * second thread and lead to calls back into the engine there. Resuming depends on the recorded
 * stops and on values that the test sets.
 */
#pragma once

#include "network/IGameEngine.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace NetworkTests
{

// An engine that plays nothing: it records what the server asks of it, and a test raises its
// events with contexts of its own.
class FakeGameEngine final : public Network::IGameEngine
{
public:
    // The fields stand in the order of SetBid's parameters, because SetBid fills them by position.
    // An empty bidType records that no bid type was passed.
    struct BidAnswer
    {
        std::optional<Belot::Engine::Game::BidType> bidType;
        bool take = false;
        Belot::Engine::Players::PlayerPosition position = Belot::Engine::Players::PlayerPosition::Unknown;
    };
    // Filled by position from SetPlayCardAction, so the order of the fields matters here too.
    struct CardAnswer
    {
        std::optional<Belot::Engine::Game::PlayCardAction> action;
        Belot::Engine::Players::PlayerPosition position = Belot::Engine::Players::PlayerPosition::Unknown;
    };

    // This and the following accessors return the public fields by reference, so a handler
    // subscribed through the interface hears what a test raises on the field.
    EngineEvent<Belot::Engine::Players::CardDistributionContext>& InCardDistribution() override
    {
        return cardDistribution;
    }
    EngineEvent<Belot::Engine::Players::PlayerGetBidContext>& InGetBid() override { return getBid; }
    EngineEvent<Belot::Engine::Players::PlayerGetBidContext>& OnBidAction() override { return bidAction; }
    EngineEvent<Belot::Engine::Players::PlayerGetAnnouncesContext>& InGetAnnounces() override
    {
        return getAnnounces;
    }
    EngineEvent<Belot::Engine::Players::PlayerPlayCardContext>& InPlayCard() override { return playCard; }
    EngineEvent<Belot::Engine::Game::PlayCardAction>& OnPlayCardAction() override { return playCardAction; }
    EngineEvent<Belot::Engine::Game::TrickResult>& OnTrickEnd() override { return trickEnd; }
    EngineEvent<Belot::Engine::Game::RoundResult>& OnRoundEnd() override { return roundEnd; }
    EngineEvent<Belot::Engine::Game::GameResult>& OnGameEnd() override { return gameEnd; }

    void StartTask(Belot::Engine::Game::RoundState state, bool isAnnounceEnabled,
                   Belot::Engine::ThinkPace pace) override
    {
        std::lock_guard lock(mutex);
        // An optional, so a test can tell an engine that was never started from one started with a
        // default state. A second start overwrites the first.
        startedWith = std::move(state);
        startedWithAnnounces = isAnnounceEnabled;
        startedWithPace = pace;
    }
    void SetBid(std::optional<Belot::Engine::Game::BidType> bidType, bool take,
                Belot::Engine::Players::PlayerPosition position) override
    {
        std::lock_guard lock(mutex);
        bids.push_back({bidType, take, position});
    }
    void SetPlayCardAction(std::optional<Belot::Engine::Game::PlayCardAction> action,
                           Belot::Engine::Players::PlayerPosition position) override
    {
        std::lock_guard lock(mutex);
        cards.push_back({action, position});
    }
    // Like the engine host, a stopped game and a game its last round has won have nothing to
    // resume. A test may run something while the state is being read, as the game thread would.
    std::optional<Belot::Engine::Game::RoundState> GetResumableRoundState() const override
    {
        // Runs before the lock is taken. The callback may therefore call Stop or SetBid on this
        // engine without deadlock, as std::mutex cannot be locked twice by one thread, and a Stop
        // made there already counts in the check below.
        if (whileReadingState)
        {
            whileReadingState();
        }
        std::lock_guard lock(mutex);
        // One stop is enough for good: starting again does not reset stopCount.
        if (stopCount != 0 || gameWon)
        {
            return std::nullopt;
        }
        // A copy of the state the test prepared; it is not derived from startedWith.
        return roundState;
    }
    void Stop() override
    {
        std::lock_guard lock(mutex);
        ++stopCount;
        // Keeps the thread of the latest call, so a test can check where the engine was stopped.
        stoppedOn = std::this_thread::get_id();
    }

    EngineEvent<Belot::Engine::Players::CardDistributionContext> cardDistribution;
    EngineEvent<Belot::Engine::Players::PlayerGetBidContext> getBid;
    EngineEvent<Belot::Engine::Players::PlayerGetBidContext> bidAction;
    EngineEvent<Belot::Engine::Players::PlayerGetAnnouncesContext> getAnnounces;
    EngineEvent<Belot::Engine::Players::PlayerPlayCardContext> playCard;
    EngineEvent<Belot::Engine::Game::PlayCardAction> playCardAction;
    EngineEvent<Belot::Engine::Game::TrickResult> trickEnd;
    EngineEvent<Belot::Engine::Game::RoundResult> roundEnd;
    EngineEvent<Belot::Engine::Game::GameResult> gameEnd;

    // Mutable because the const GetResumableRoundState locks it too.
    mutable std::mutex mutex;
    std::optional<Belot::Engine::Game::RoundState> startedWith;
    bool startedWithAnnounces = false;
    std::optional<Belot::Engine::ThinkPace> startedWithPace;
    std::vector<BidAnswer> bids;
    std::vector<CardAnswer> cards;
    Belot::Engine::Game::RoundState roundState;
    // Nothing in this class sets it; a test does, to stand for a game already won.
    bool gameWon = false;
    int stopCount = 0;
    std::thread::id stoppedOn;
    std::function<void()> whileReadingState;
};

} // namespace NetworkTests
