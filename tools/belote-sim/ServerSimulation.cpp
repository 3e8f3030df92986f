/*
 * Plays whole games against the local server, with South's decisions made by a dummy player.
 * Stream callbacks put the messages in a queue under a mutex, and the thread that called Run takes
 * them out one by one, keeps South's hand and the trump current from them and sends the answers.
 * One interface object serves all games of a run, so its card count and trace continue from game
 * to game. To save, the thread that delivered the chosen card is held until the stored progress
 * has been read.
 */
#include "ServerSimulation.h"

#include "engine/cards/CardCollection.h"
#include "engine/cards/ThreadSafeRandom.h"
#include "engine/players/DummyPlayer.h"
#include "engine/players/PlayerPositionExtensions.h"
#include "network/Extensions.h"
#include "network/LocalNetworkService.h"
#include "network/MessageJson.h"
#include "network/data/FindRoomBody.h"
#include "network/data/GameEndBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/PlayCardSendBody.h"
#include "network/data/PlayedCardBody.h"
#include "network/data/TalkSendBody.h"
#include "network/data/TalkedBody.h"
#include "network/data/ValidBidsBody.h"
#include "network/data/ValidCardsBody.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Lifecycle.h"
#include "platform/system/MemoryPreferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace BeloteSim
{

using namespace Belot::Engine;
using Network::Data::WebsocketEvents;
using Body = Network::INetworkService::Body;

namespace
{

// The interface's side of the games: the streams' messages in the order they were set, handled on
// the thread that runs the games, with South's answers sent back from there.
class ScriptedInterface
{
public:
    // How PlayGame ended; only GameEnded fills in the result, so the caller must check this before
    // reading it.
    enum class Outcome
    {
        GameEnded,
        Saved,
    };

    // Keeps a reference to the options, which must outlive this object. The trace is opened before
    // the first subscription, so no message can arrive ahead of it.
    explicit ScriptedInterface(const SimulatorOptions& simulatorOptions) : options(simulatorOptions)
    {
        if (options.TraceFile)
        {
            trace.open(*options.TraceFile, std::ios::out | std::ios::trunc);
            if (!trace)
            {
                throw std::runtime_error("cannot write the trace file " + *options.TraceFile);
            }
        }
        Network::WebsocketImitator::Options serverOptions;
        serverOptions.thinkTimeMin = options.ThinkMin;
        serverOptions.thinkTimeMax = options.ThinkMax;
        service =
            std::make_unique<Network::LocalNetworkService>(preferences, lifecycle, std::move(serverOptions));
        for (int kind = 0; kind < Network::Data::WebsocketEventsCount; ++kind)
        {
            // Every stream is subscribed, even those Handle ignores, because the trace records
            // them all. The callback carries the kind, since the body alone arrives as a base
            // type.
            subscriptions.push_back(service->GetStream(static_cast<WebsocketEvents>(kind))
                                        .Subscribe([this, kind](const Body& body)
                                                   { Receive(static_cast<WebsocketEvents>(kind), body); }));
        }
    }

    ~ScriptedInterface()
    {
        // A thread may still be held in Receive when an exception ends the run, so it is let go
        // first. The callbacks point to this object and go next, before the service they were
        // taken from.
        ReleaseGameThread();
        subscriptions.clear();
        service.reset();
    }

    // Plays one game from FindRoom to GameEnd, or until the card to save after.
    Outcome PlayGame(std::shared_ptr<const Network::Data::GameEndBody>& result)
    {
        Send(std::make_shared<Network::Data::FindRoomBody>(options.Target, options.Declarations));
        // The longest wait for one message is 40 maximum think times, but at least a minute: a
        // maximum of 2000 ms gives 80 s, while 1000 ms would give 40 s and is raised to 60.
        const auto silence =
            std::chrono::milliseconds(std::max<std::int64_t>(60'000, 40LL * options.ThinkMax));
        while (true)
        {
            std::unique_lock lock(mutex);
            // The queue is tested before sleeping and after each wake-up, so a message that came
            // early is not missed and a wake-up meant for the held thread does no harm.
            if (!condition.wait_for(lock, silence, [this] { return !queue.empty(); }))
            {
                throw std::runtime_error(
                    fmt::format("the server sent nothing for {} seconds", silence.count() / 1000));
            }
            const auto message = queue.front();
            queue.pop_front();
            // Handling must run unlocked: an answer goes through Send, which locks this same
            // mutex, and the mutex is not recursive.
            lock.unlock();
            // The marker is queued right behind its Played message, so that card has already been
            // handled when the save starts.
            if (!message.body)
            {
                Save();
                return Outcome::Saved;
            }
            if (message.kind == WebsocketEvents::GameEnd)
            {
                // The shared pointer keeps the body alive for the caller after the message itself
                // is gone.
                result = std::static_pointer_cast<const Network::Data::GameEndBody>(message.body);
                // The game thread clears the streams and stops its engine right after GameEnd; the
                // next FindRoom waits for that.
                while (service->Websocket().HasEngine())
                {
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                }
                return Outcome::GameEnded;
            }
            Handle(message.kind, *message.body);
        }
    }

    int CardsPlayed() const
    {
        // The count never restarts between games, and Receive may be raising it on another thread,
        // hence the lock.
        std::lock_guard lock(mutex);
        return played;
    }

private:
    struct Message
    {
        WebsocketEvents kind;
        // Null marks the card to save after.
        Body body;
    };

    // On whichever thread sets the stream: the game thread for the engine's messages.
    void Receive(WebsocketEvents kind, const Body& body)
    {
        // Empty bodies are dropped here because a null in the queue means the save marker.
        if (!body)
        {
            return;
        }
        std::unique_lock lock(mutex);
        // Tracing under the lock keeps received and sent lines whole and puts the received ones in
        // the order of the queue.
        WriteTrace("recv", kind, Network::MessageJson::ReceiveBody(kind, *body));
        queue.push_back({kind, body});
        // The count rises on every Played message, saving or not. Without a card to save after the
        // comparison is with 0, which a count that has just been raised does not equal.
        if (kind == WebsocketEvents::Played && ++played == options.SaveAfterCards.value_or(0))
        {
            // The game stands still on this card until the saved game has been written.
            queue.push_back({kind, nullptr});
            // The run thread must not wait here: it is the one that performs the save and ends the
            // hold, so it would wait for itself.
            holding = std::this_thread::get_id() != runThread;
            condition.notify_all();
            // Waiting gives up the mutex, which lets the run thread take the card and the marker
            // from the queue.
            condition.wait(lock, [this] { return !holding; });
            return;
        }
        condition.notify_all();
    }

    void Send(const Network::INetworkService::SendBody& body)
    {
        {
            // The lock covers the trace line only. A message delivered on this thread during the
            // service call would enter Receive and lock the mutex again.
            std::lock_guard lock(mutex);
            WriteTrace("send", static_cast<WebsocketEvents>(body->evnt),
                       Network::MessageJson::SendBody(*body));
        }
        service->Send(body);
    }

    void WriteTrace(const char* direction, WebsocketEvents kind, const Network::MessageJson::Json& body)
    {
        // The caller holds the mutex. Nothing happens without a trace file, or once a write has
        // failed.
        if (trace.is_open() && traceError.empty())
        {
            trace << Network::MessageJson::TraceLine(direction, kind, body) << '\n';
            NoteTraceFailure();
        }
    }

    // A full disk or a closed device shows as a failed stream; the first reason is kept and the
    // run ends with it (the games go on, the trace stops).
    void NoteTraceFailure()
    {
        if (!trace && traceError.empty())
        {
            traceError = fmt::format("cannot write the trace file {}: {}", *options.TraceFile,
                                     errno != 0 ? std::strerror(errno) : "the write failed");
        }
    }

public:
    // Writes out what the trace still holds; throws when any of it could not be written.
    void FinishTrace()
    {
        std::lock_guard lock(mutex);
        if (trace.is_open() && traceError.empty())
        {
            // Cleared so that a reason left by some earlier call is not reported as the cause of a
            // failed flush.
            errno = 0;
            trace.flush();
            NoteTraceFailure();
        }
        // This also raises a failure kept from an earlier write, which until now had only stopped
        // the trace.
        if (!traceError.empty())
        {
            throw std::runtime_error(traceError);
        }
    }

private:
    void Handle(WebsocketEvents kind, const Network::Data::BaseSocketReceiveBody& body)
    {
        using namespace Network::Data;
        // Runs on the run thread without the lock, as the hand, the trump and South are used only
        // there. The kind decides which body type the cast may assume, so each case must match its
        // stream.
        switch (kind)
        {
        case WebsocketEvents::GetCards:
        {
            const auto& cards = static_cast<const GetCardsBody&>(body).cards;
            // The message replaces the hand rather than adding to it.
            hand.Clear();
            for (const auto& card : cards)
            {
                hand.Add(Network::Extensions::ToEngineCard(card));
            }
            // Five cards mark a new deal, so the last deal's trump is forgotten. A message with
            // eight cards leaves the trump as the bidding set it.
            if (cards.size() == 5)
            {
                trump = Game::BidType::Pass;
            }
            break;
        }
        case WebsocketEvents::Talked:
            // Passes are skipped, so a suit bid followed by three passes still stands, and a later
            // bid replaces an earlier one.
            if (const auto type = static_cast<const TalkedBody&>(body).type; type != Game::BidType::Pass)
            {
                trump = type;
            }
            break;
        case WebsocketEvents::ValidBids:
        {
            Players::PlayerGetBidContext context;
            context.MyCards = &hand;
            for (const int bid : static_cast<const ValidBidsBody&>(body).availableBids)
            {
                // Bids are flags joined into one set.
                context.AvailableBids |= Network::Extensions::ToBidType(bid);
            }
            Send(std::make_shared<TalkSendBody>(south.GetBid(context).Type));
            break;
        }
        case WebsocketEvents::ValidCards:
        {
            Players::PlayerPlayCardContext context;
            for (const auto& card : static_cast<const ValidCardsBody&>(body).cards)
            {
                context.AvailableCardsToPlay.Add(Network::Extensions::ToEngineCard(card));
            }
            // The body names no seat: only on South's turn are the legal cards cards of South's hand.
            if (context.AvailableCardsToPlay.IsEmpty() ||
                (context.AvailableCardsToPlay.Mask() & ~hand.Mask()) != 0)
            {
                // With a hand mask of 0110 and legal cards 1100, the bit 1000 lies outside the
                // hand, so the message is for another seat and gets no answer.
                break;
            }
            // Only the trump is known here, as Talked messages keep no bidder, so the seat is
            // Unknown. The context holds a pointer to this local, which must live until PlayCard
            // returns.
            const Game::Bid contract(Players::PlayerPosition::Unknown, trump, nullptr, true);
            context.CurrentContract = &contract;
            const auto* card = south.PlayCard(context).Card;
            Send(std::make_shared<PlayCardSendBody>(Network::Extensions::ToInterfaceCard(*card)));
            break;
        }
        case WebsocketEvents::Played:
        {
            const auto& playedCard = static_cast<const PlayedCardBody&>(body);
            // South's card leaves the hand when the server reports it, not when it is sent. The
            // test for South's turn relies on that.
            if (playedCard.playerPosition == Players::PlayerPosition::South)
            {
                hand.Remove(Network::Extensions::ToEngineCard(playedCard.card));
            }
            break;
        }
        default:
            break;
        }
    }

    // The application goes to the background, which stores the running game; that text is the file.
    void Save()
    {
        // The pause makes the server store its progress, so it must come before the read. The game
        // thread is let go only after the read, so that the text belongs to the chosen card, and
        // before any throw.
        lifecycle.NotifyPaused(true);
        const auto text = preferences.GetString(Network::WebsocketImitator::SessionProgressKey);
        ReleaseGameThread();
        if (text.empty())
        {
            throw std::runtime_error("cannot write the saved game to " + options.SaveFile +
                                     ": no game was stored");
        }
        // Written as the game writes its own: a full disk leaves the old file whole, never a cut one.
        try
        {
            Platform::AtomicFile(options.SaveFile).Write(text);
        }
        catch (const Platform::AtomicFileError& error)
        {
            // Rethrown as the error type that Run promises its callers.
            throw std::runtime_error("cannot write the saved game: " + std::string(error.what()));
        }
    }

    void ReleaseGameThread()
    {
        std::lock_guard lock(mutex);
        holding = false;
        condition.notify_all();
    }

    const SimulatorOptions& options;
    // Taken at construction, so the object must be built on the thread that calls PlayGame.
    const std::thread::id runThread = std::this_thread::get_id();
    Platform::MemoryPreferences preferences;
    Platform::Lifecycle lifecycle;
    std::ofstream trace;
    std::string traceError;

    // Guards the queue, the card count, the hold flag and the trace with its error; mutable so
    // that CardsPlayed can lock it.
    mutable std::mutex mutex;
    std::condition_variable condition;
    std::deque<Message> queue;
    int played = 0;
    // True while a thread stands in Receive on the card to save after.
    bool holding = false;

    Players::DummyPlayer south;
    Cards::CardCollection hand;
    // Pass means that no suit has been bid in this deal.
    Game::BidType trump = Game::BidType::Pass;

    // Declared after the preferences and lifecycle it works with, and before the subscriptions. If
    // the constructor throws, the destructor body does not run and this order alone tears things
    // down correctly.
    std::unique_ptr<Network::LocalNetworkService> service;
    std::vector<Common::Subscription> subscriptions;
};

} // namespace

ServerSimulation::ServerSimulation(SimulatorOptions simulatorOptions) : options(std::move(simulatorOptions))
{
}

RunTotals ServerSimulation::Run(std::ostream& games, std::ostream& summary)
{
    const std::uint64_t firstSeed = options.Seed.value_or(std::random_device()());
    ScriptedInterface interface(options);

    RunTotals totals;
    for (int index = 0; index < options.Games; ++index)
    {
        // The game thread seeds its deals from the shared seed when it first draws.
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(index);
        // The mask keeps the low 31 bits so that the int is never negative: seed 2147483653
        // becomes 5.
        Cards::ThreadSafeRandom::SetInitialSeed(static_cast<int>(seed & 0x7FFFFFFFu));

        std::shared_ptr<const Network::Data::GameEndBody> result;
        const auto started = std::chrono::steady_clock::now();
        if (interface.PlayGame(result) == ScriptedInterface::Outcome::Saved)
        {
            // The trace is finished first, so a trace that could not be written throws before the
            // save is announced. The unfinished game enters no totals and no summary is written.
            interface.FinishTrace();
            games << fmt::format("saved: cards={} file={}\n", *options.SaveAfterCards, options.SaveFile);
            games.flush();
            return totals;
        }
        // Wall time, including the server's think pauses and the wait for its engine to stop.
        totals.Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

        ++totals.Games;
        (result->PlayerPosition == Players::PlayerPosition::SouthNorthTeam ? totals.SouthNorthWins
                                                                           : totals.EastWestWins) += 1;
        totals.RoundsPlayed += result->roundsPlayed;
        // The round number starts at 1, so 11 stands for 10 deals; the floor keeps a 0 from
        // counting as minus one.
        totals.Deals += std::max(result->roundsPlayed - 1, 0);
        games << fmt::format("game {}: winner={} southNorthPoints={} eastWestPoints={} roundsPlayed={}\n",
                             index, Players::PlayerPositionExtensions::Name(result->PlayerPosition),
                             result->southNorthPoints, result->eastWestPoints, result->roundsPlayed);
    }
    interface.FinishTrace();
    // Reached only when all games ended before the card to save after; no summary is written then.
    if (options.SaveAfterCards)
    {
        throw std::runtime_error(fmt::format("the games ended after {} cards, before card {}",
                                             interface.CardsPlayed(), *options.SaveAfterCards));
    }
    games.flush();
    summary << Simulation::SummaryLine(totals) << '\n';
    summary.flush();
    return totals;
}

} // namespace BeloteSim
