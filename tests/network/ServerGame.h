/*
 * Plays games against the in-process server for a test. Messages arrive in Receive on the thread
 * that sets a stream and go into the trace and a queue under one mutex. Run takes them off on the
 * test's thread, where Handle keeps South's hand and trump and answers through Send. The engine
 * wrapper postpones a start until the constructor has subscribed to the streams, and reports Stop
 * so that Run can return after the game is stopped. The mutex is released around calls into the
 * service, because they can lead back into Receive.
 */
#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/players/DummyPlayer.h"
#include "network/BeloteEngineAdapter.h"
#include "network/Extensions.h"
#include "network/LocalNetworkService.h"
#include "network/data/GetCardsBody.h"
#include "network/data/PlayCardSendBody.h"
#include "network/data/PlayedCardBody.h"
#include "network/data/TalkSendBody.h"
#include "network/data/TalkedBody.h"
#include "network/data/ValidBidsBody.h"
#include "network/data/ValidCardsBody.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace NetworkTests
{

// A game played through the network service as the interface plays it: every stream is heard (on
// whichever thread sets it), the messages are handled in order on the test's thread, and South
// answers its bids and cards by the DummyPlayer rules applied to what the messages say. Every
// received and sent message is kept in a trace. A test may hold the game thread at a chosen
// message, to do something on its own thread while the game stands exactly there.
class ServerGame
{
public:
    using Body = Network::INetworkService::Body;
    using SendBody = Network::INetworkService::SendBody;
    using Kind = Network::Data::WebsocketEvents;

    // The sent flag tells which body is set: a received message has a null send and a sent one a
    // null received, so check the flag before dereferencing either.
    struct TraceEntry
    {
        bool sent = false;
        Kind kind = Kind::Reconnect;
        Body received;
        SendBody send;
    };

    // Held is reported only with an empty queue, so by then the held message itself has been
    // handled and South's answer to it, if it needs one, has been sent.
    enum class Outcome
    {
        GameEnded,
        Held,
        TimedOut,
    };

    // A game resumed at start-up waits until every stream is heard, so that the trace misses nothing.
    explicit ServerGame(Platform::IPreferences& preferences, Platform::Lifecycle& lifecycle)
    {
        // The service may create and start an engine while it is being constructed. The callbacks
        // can use the mutex and the flags already then, because all members are initialised before
        // the constructor body runs.
        Network::WebsocketImitator::Options options;
        options.thinkTimeMin = 0;
        options.thinkTimeMax = 0;
        options.engineFactory = [this](Belot::Engine::ComputerLevel)
        {
            return std::make_shared<GatedEngine>(*this);
        };
        options.errorLog = [this](const std::string& text)
        {
            std::lock_guard lock(mutex);
            errors.push_back(text);
        };
        service = std::make_unique<Network::LocalNetworkService>(preferences, lifecycle, std::move(options));
        for (int kind = 0; kind < Network::Data::WebsocketEventsCount; ++kind)
        {
            // The handles are kept so that the destructor can end the listening. The kind is
            // captured by value, since a stream passes on only the body.
            subscriptions.push_back(
                service->GetStream(static_cast<Kind>(kind))
                    .Subscribe([this, kind](const Body& body) { Receive(static_cast<Kind>(kind), body); }));
        }
        std::function<void()> start;
        {
            // Raising the flag and taking the postponed start under one lock leaves no gap: an
            // earlier StartTask has left its start here, a later one sees the flag and starts
            // directly.
            std::lock_guard lock(mutex);
            listening = true;
            start = std::move(pendingStart);
        }
        if (start)
        {
            // Runs without the lock, since the messages of the started game need the mutex in
            // Receive.
            start();
        }
    }

    ~ServerGame()
    {
        // The order matters. A game thread held in Receive is let go first, then the streams are
        // no longer heard, then the service goes. It is reset here by hand because it is declared
        // before the mutex and the condition, so by default it would be destroyed after them,
        // while stopping the engine still uses both.
        Release();
        subscriptions.clear();
        service.reset();
    }

    void Send(const SendBody& body)
    {
        {
            // The message is recorded before it is sent, so that the trace shows a Talk or Play
            // ahead of what it causes. The lock ends before the service is called: a stream set
            // during that call would enter Receive on this thread and lock the mutex twice.
            std::lock_guard lock(mutex);
            trace.push_back({true, static_cast<Kind>(body->evnt), nullptr, body});
        }
        service->Send(body);
    }

    // Handles messages until the game ends (and the server has stopped the engine), the hold
    // predicate stops the game thread, or nothing arrives for a long time.
    Outcome Run()
    {
        while (true)
        {
            std::unique_lock lock(mutex);
            // The 60 seconds apply to each wait for a message, not to the whole game.
            if (!condition.wait_for(lock, std::chrono::seconds(60),
                                    [this] { return !queue.empty() || holding; }))
            {
                return Outcome::TimedOut;
            }
            // Queued messages go first. With a held ValidBids in the queue, one pass handles it
            // and sends the Talk, and the next finds the queue empty and reports Held.
            if (queue.empty())
            {
                return Outcome::Held;
            }
            const auto entry = queue.front();
            queue.pop_front();
            // Handle may call Send, which takes the same mutex.
            lock.unlock();
            if (Handle(entry.kind, entry.received))
            {
                // The game thread clears the streams and stops the engine after handing GameEnd over.
                lock.lock();
                // Waits for the flag that GatedEngine::Stop raises, so that a test does not look
                // at the engine while the game is still being stopped.
                condition.wait(lock, [this] { return stopped; });
                return Outcome::GameEnded;
            }
        }
    }

    // Lets a held game thread go on.
    void Release()
    {
        // Dropping the predicate as well means that a game holds once, unless the test sets a new
        // one. Calling this with nothing held does no harm.
        std::lock_guard lock(mutex);
        holdAt = nullptr;
        holding = false;
        condition.notify_all();
    }

    std::vector<TraceEntry> Trace() const
    {
        std::lock_guard lock(mutex);
        return trace;
    }

    // When it returns true for a message on the game thread, that thread waits there until Release.
    std::function<bool(Kind, const Body&)> holdAt;
    // What the server wrote to its error log.
    std::vector<std::string> errors;
    std::unique_ptr<Network::LocalNetworkService> service;

private:
    // The engine host, started only once the game's streams are all heard.
    class GatedEngine final : public Network::IGameEngine
    {
    public:
        explicit GatedEngine(ServerGame& owner) : game(owner) {}

        EngineEvent<Belot::Engine::Players::CardDistributionContext>& InCardDistribution() override
        {
            return engine.InCardDistribution();
        }
        EngineEvent<Belot::Engine::Players::PlayerGetBidContext>& InGetBid() override
        {
            return engine.InGetBid();
        }
        EngineEvent<Belot::Engine::Players::PlayerGetBidContext>& OnBidAction() override
        {
            return engine.OnBidAction();
        }
        EngineEvent<Belot::Engine::Players::PlayerGetAnnouncesContext>& InGetAnnounces() override
        {
            return engine.InGetAnnounces();
        }
        EngineEvent<Belot::Engine::Players::PlayerPlayCardContext>& InPlayCard() override
        {
            return engine.InPlayCard();
        }
        EngineEvent<Belot::Engine::Game::PlayCardAction>& OnPlayCardAction() override
        {
            return engine.OnPlayCardAction();
        }
        EngineEvent<Belot::Engine::Game::TrickResult>& OnTrickEnd() override { return engine.OnTrickEnd(); }
        EngineEvent<Belot::Engine::Game::RoundResult>& OnRoundEnd() override { return engine.OnRoundEnd(); }
        EngineEvent<Belot::Engine::Game::GameResult>& OnGameEnd() override { return engine.OnGameEnd(); }

        void StartTask(Belot::Engine::Game::RoundState state, bool isAnnounceEnabled,
                       Belot::Engine::ThinkPace pace) override
        {
            std::unique_lock lock(game.mutex);
            // Tested under the mutex that the constructor holds while it raises the flag, and
            // unlocked before the start because Receive needs it.
            if (game.listening)
            {
                lock.unlock();
                engine.StartTask(std::move(state), isAnnounceEnabled, pace);
                return;
            }
            // The arguments are copied, since this call returns before the start happens. There is
            // room for one waiting start.
            game.pendingStart = [this, state, isAnnounceEnabled, pace]
            {
                engine.StartTask(state, isAnnounceEnabled, pace);
            };
        }
        void SetBid(std::optional<Belot::Engine::Game::BidType> bidType, bool take,
                    Belot::Engine::Players::PlayerPosition position) override
        {
            engine.SetBid(bidType, take, position);
        }
        void SetPlayCardAction(std::optional<Belot::Engine::Game::PlayCardAction> action,
                               Belot::Engine::Players::PlayerPosition position) override
        {
            engine.SetPlayCardAction(std::move(action), position);
        }
        std::optional<Belot::Engine::Game::RoundState> GetResumableRoundState() const override
        {
            return engine.GetResumableRoundState();
        }
        void Stop() override
        {
            // The flag follows the inner Stop, so Run wakes only when that has returned. The mutex
            // is not held meanwhile, as the game thread may still need it in Receive.
            engine.Stop();
            std::lock_guard lock(game.mutex);
            game.stopped = true;
            game.condition.notify_all();
        }

    private:
        ServerGame& game;
        Network::BeloteEngineAdapter engine;
    };

    void Receive(Kind kind, const Body& body)
    {
        // A cleared stream delivers null. That is no message, and the readers of the queue and the
        // trace dereference the body.
        if (!body)
        {
            return;
        }
        std::unique_lock lock(mutex);
        trace.push_back({false, kind, body, nullptr});
        queue.push_back({false, kind, body, nullptr});
        // The message is already queued, so Run handles it even while its thread is held. The
        // predicate is called under the mutex and must not call Send or Trace. It also sees
        // messages set on the test's own thread, but that thread never waits here, since it is the
        // one that calls Release.
        if (holdAt && holdAt(kind, body) && std::this_thread::get_id() != testThread)
        {
            holding = true;
            condition.notify_all();
            condition.wait(lock, [this] { return !holding; });
            return;
        }
        condition.notify_all();
    }

    // Returns true at the game end.
    bool Handle(Kind kind, const Body& body)
    {
        using namespace Network::Data;
        switch (kind)
        {
        case Kind::GetCards:
        {
            const auto& cards = static_cast<const GetCardsBody&>(*body);
            hand.Clear();
            for (const auto& card : cards.cards)
            {
                hand.Add(Network::Extensions::ToEngineCard(card));
            }
            // Five cards open a new round, so the last contract is forgotten. The later hand of
            // eight keeps the trump that the bidding found.
            if (cards.cards.size() == 5)
            {
                trump = Belot::Engine::Game::BidType::Pass;
            }
            return false;
        }
        case Kind::Talked:
        {
            const auto type = static_cast<const TalkedBody&>(*body).type;
            // A pass leaves the last real bid standing, so after the bidding trump holds the
            // contract's type.
            if (type != Belot::Engine::Game::BidType::Pass)
            {
                trump = type;
            }
            return false;
        }
        case Kind::ValidBids:
        {
            Belot::Engine::Players::PlayerGetBidContext context;
            context.MyCards = &hand;
            for (const int bid : static_cast<const ValidBidsBody&>(*body).availableBids)
            {
                context.AvailableBids |= Network::Extensions::ToBidType(bid);
            }
            Send(std::make_shared<TalkSendBody>(south.GetBid(context).Type));
            return false;
        }
        case Kind::ValidCards:
        {
            Belot::Engine::Players::PlayerPlayCardContext context;
            for (const auto& card : static_cast<const ValidCardsBody&>(*body).cards)
            {
                context.AvailableCardsToPlay.Add(Network::Extensions::ToEngineCard(card));
            }
            // Only on South's turn are the legal cards cards of South's hand.
            if (context.AvailableCardsToPlay.IsEmpty() ||
                (context.AvailableCardsToPlay.Mask() & ~hand.Mask()) != 0)
            {
                return false;
            }
            // The context keeps only the address of this bid, so it has to live until PlayCard has
            // returned.
            const Belot::Engine::Game::Bid contract(Belot::Engine::Players::PlayerPosition::Unknown, trump,
                                                    nullptr, true);
            context.CurrentContract = &contract;
            const auto* card = south.PlayCard(context).Card;
            Send(std::make_shared<PlayCardSendBody>(Network::Extensions::ToInterfaceCard(*card)));
            return false;
        }
        case Kind::Played:
        {
            const auto& played = static_cast<const PlayedCardBody&>(*body);
            if (played.playerPosition == Belot::Engine::Players::PlayerPosition::South)
            {
                // The card leaves the hand when Played reports it, not when it is sent, so the
                // replayed cards of a resumed game are taken out in the same way.
                hand.Remove(Network::Extensions::ToEngineCard(played.card));
            }
            return false;
        }
        case Kind::GameEnd:
            return true;
        default:
            return false;
        }
    }

    mutable std::mutex mutex;
    std::condition_variable condition;
    std::deque<TraceEntry> queue;
    std::vector<TraceEntry> trace;
    bool holding = false;
    bool listening = false;
    bool stopped = false;
    std::function<void()> pendingStart;
    // Taken at construction, so the object has to be built on the thread that will call Run.
    const std::thread::id testThread = std::this_thread::get_id();

    Belot::Engine::Players::DummyPlayer south;
    Belot::Engine::Cards::CardCollection hand;
    Belot::Engine::Game::BidType trump = Belot::Engine::Game::BidType::Pass;
    std::vector<Common::Subscription> subscriptions;
};

} // namespace NetworkTests
