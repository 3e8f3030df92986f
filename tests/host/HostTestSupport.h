#pragma once

#include "common/Subscription.h"
#include "engine/EngineSettings.h"
#include "engine/cards/Card.h"
#include "engine/cards/CardCollection.h"
#include "engine/cards/Deck.h"
#include "engine/game/Bid.h"
#include "engine/game/RoundState.h"
#include "engine/mechanics/TestCards.h"
#include "engine/mechanics/ZeroThinkTime.h"
#include "engine/players/PlayerPositionExtensions.h"
#include "host/BeloteEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

namespace Belot::Engine::Tests
{

using Cards::Card;
using Cards::CardCollection;
using Game::BidType;
using Players::PlayerPosition;
using Players::PlayerPositionExtensions;

enum class EventKind
{
    InGetBid,
    OnBidAction,
    InGetAnnounces,
    InPlayCard,
    OnPlayCardAction,
    OnTrickEnd,
    OnRoundEnd,
    OnGameEnd,
    InCardDistribution,
};

// One engine event as a handler saw it, copied on the game thread.
struct EventRecord
{
    EventKind Kind = EventKind::InGetBid;
    const void* Sender = nullptr;
    // The seat asked or told (contexts), or the seat that played (actions).
    PlayerPosition Seat = PlayerPosition::Unknown;
    CardCollection Hand;
    CardCollection LegalCards;
    BidType AvailableBids = BidType::Pass;
    const Card* TurnedUpCard = nullptr;
    // The last bid recorded, for OnBidAction.
    BidType LastBid = BidType::Pass;
    Game::PlayCardAction Action;
    std::vector<Game::PlayCardAction> CurrentTrick;
    Game::TrickResult Trick;
    Game::RoundResult Round;
    Game::GameResult GameEnd;
};

// Listens to the nine events of an engine and keeps a copy of each, for the test thread to read.
// Hooks run on the game thread after each record, so that a test can answer for South or stop
// the engine from inside a handler.
class EventLog
{
public:
    using Hook = std::function<void(const EventRecord&)>;

    explicit EventLog(BeloteEngine& listened) : engine(&listened)
    {
        Listen(listened.InGetBid, EventKind::InGetBid);
        Listen(listened.OnBidAction, EventKind::OnBidAction);
        Listen(listened.InGetAnnounces, EventKind::InGetAnnounces);
        Listen(listened.InPlayCard, EventKind::InPlayCard);
        Listen(listened.OnPlayCardAction, EventKind::OnPlayCardAction);
        Listen(listened.OnTrickEnd, EventKind::OnTrickEnd);
        Listen(listened.OnRoundEnd, EventKind::OnRoundEnd);
        Listen(listened.OnGameEnd, EventKind::OnGameEnd);
        Listen(listened.InCardDistribution, EventKind::InCardDistribution);
    }

    // The engine is stopped first, so that no handler is still running in a log being destroyed.
    ~EventLog()
    {
        if (engine != nullptr)
        {
            engine->Stop();
        }
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // For an engine about to be destroyed (which stops it) before the log.
    void ForgetEngine() { engine = nullptr; }

    // Add hooks before the game starts.
    void AddHook(Hook hook) { hooks.push_back(std::move(hook)); }

    std::vector<EventRecord> Records() const
    {
        std::lock_guard lock(mutex);
        return Published();
    }

    std::vector<EventRecord> Records(EventKind kind) const
    {
        std::vector<EventRecord> found;
        for (const auto& record : Records())
        {
            if (record.Kind == kind)
            {
                found.push_back(record);
            }
        }
        return found;
    }

    std::size_t Count() const
    {
        std::lock_guard lock(mutex);
        return published;
    }

    // Waits until the records satisfy `done`; false after a generous limit that only guards
    // against a hang.
    bool WaitFor(const std::function<bool(std::span<const EventRecord>)>& done) const
    {
        std::unique_lock lock(mutex);
        return recorded.wait_for(lock, std::chrono::seconds(30),
                                 [&]
                                 { return done(std::span<const EventRecord>(records.data(), published)); });
    }

    bool WaitForEvent(EventKind kind) const
    {
        return WaitFor(
            [kind](std::span<const EventRecord> all)
            {
                for (const auto& record : all)
                {
                    if (record.Kind == kind)
                    {
                        return true;
                    }
                }
                return false;
            });
    }

    bool WaitForEvent(EventKind kind, PlayerPosition seat) const
    {
        return WaitFor(
            [kind, seat](std::span<const EventRecord> all)
            {
                for (const auto& record : all)
                {
                    if (record.Kind == kind && record.Seat == seat)
                    {
                        return true;
                    }
                }
                return false;
            });
    }

private:
    std::vector<EventRecord> Published() const
    {
        return std::vector<EventRecord>(records.begin(),
                                        records.begin() + static_cast<std::ptrdiff_t>(published));
    }

    template <typename Argument>
    void Listen(Common::Event<const void*, const Argument&>& event, EventKind kind)
    {
        subscriptions.push_back(event.Subscribe(
            [this, kind](const void* sender, const Argument& argument)
            {
                EventRecord record;
                record.Kind = kind;
                record.Sender = sender;
                Fill(record, argument);
                {
                    std::lock_guard lock(mutex);
                    records.push_back(record);
                }
                // The record becomes visible to the test thread once the hooks have run (or thrown).
                struct Publish
                {
                    EventLog& log;
                    ~Publish()
                    {
                        {
                            std::lock_guard lock(log.mutex);
                            log.published = log.records.size();
                        }
                        log.recorded.notify_all();
                    }
                } publish{*this};
                for (const auto& hook : hooks)
                {
                    hook(record);
                }
            }));
    }

    static void Fill(EventRecord& record, const Players::PlayerGetBidContext& context)
    {
        record.Seat = context.MyPosition;
        record.Hand = *context.MyCards;
        record.AvailableBids = context.AvailableBids;
        record.TurnedUpCard = context.CurrentContract->BidCard;
        if (!context.Bids->empty())
        {
            record.LastBid = context.Bids->back().Type;
        }
    }
    static void Fill(EventRecord& record, const Players::PlayerPlayCardContext& context)
    {
        record.Seat = context.MyPosition;
        record.Hand = *context.MyCards;
        record.LegalCards = context.AvailableCardsToPlay;
        record.CurrentTrick = *context.CurrentTrickActions;
    }
    static void Fill(EventRecord& record, const Players::PlayerGetAnnouncesContext& context)
    {
        record.Seat = context.MyPosition;
    }
    static void Fill(EventRecord& record, const Players::CardDistributionContext& context)
    {
        record.Seat = context.MyPosition;
        record.Hand = *context.MyCards;
    }
    static void Fill(EventRecord& record, const Game::PlayCardAction& action)
    {
        record.Seat = action.Player;
        record.Action = action;
    }
    static void Fill(EventRecord& record, const Game::TrickResult& result) { record.Trick = result; }
    static void Fill(EventRecord& record, const Game::RoundResult& result) { record.Round = result; }
    static void Fill(EventRecord& record, const Game::GameResult& result) { record.GameEnd = result; }

    BeloteEngine* engine;
    mutable std::mutex mutex;
    mutable std::condition_variable recorded;
    std::vector<EventRecord> records;
    // How many records the test thread may see.
    std::size_t published = 0;
    std::vector<Hook> hooks;
    std::vector<Common::Subscription> subscriptions;
};

// Answers every question to South from the game thread: a pass, and the first legal card.
inline void AnswerForSouth(BeloteEngine& engine, EventLog& log)
{
    log.AddHook(
        [&engine](const EventRecord& record)
        {
            if (record.Seat != PlayerPosition::South)
            {
                return;
            }
            if (record.Kind == EventKind::InGetBid)
            {
                engine.SetBid(BidType::Pass, false, PlayerPosition::South);
            }
            else if (record.Kind == EventKind::InPlayCard)
            {
                engine.SetPlayCardAction(Game::PlayCardAction(record.LegalCards.FirstOrDefault(), true),
                                         PlayerPosition::South);
            }
        });
}

// A stored round at the start of trick play: South holds the Seven to Ten of clubs and of
// diamonds, East the Jack to Ace of both, North and West the hearts and spades; West took spades.
inline Game::RoundState StoredTrickPlay(PlayerPosition firstToPlay)
{
    Game::RoundState state(firstToPlay, 3, 120, 250, 0, 501, Game::GameState::Bid);
    state.PlayerCards = {
        {C("7C"), C("8C"), C("9C"), C("10C"), C("7D"), C("8D"), C("9D"), C("10D")},
        {C("JC"), C("QC"), C("KC"), C("AC"), C("JD"), C("QD"), C("KD"), C("AD")},
        {C("7H"), C("8H"), C("9H"), C("10H"), C("7S"), C("8S"), C("9S"), C("10S")},
        {C("JH"), C("QH"), C("KH"), C("AH"), C("JS"), C("QS"), C("KS"), C("AS")},
    };
    Cards::Deck deck;
    deck.currentCardIndex = Cards::Deck::Size;
    state.Deck = deck;
    state.BidCard = C("JS");
    state.Bids = {Game::Bid(firstToPlay, BidType::Pass, nullptr, false),
                  Game::Bid(PlayerPosition::West, BidType::Spades, nullptr, false)};
    state.Contract = Game::Bid(PlayerPosition::West, BidType::Spades, C("JS"), true);
    return state;
}

} // namespace Belot::Engine::Tests
