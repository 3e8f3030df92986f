/*
 * Stops or destroys the engine at chosen and at random moments, and checks that the game thread
 * ends and no event arrives afterwards. A test brings the game to a known point through the log,
 * stops it, and then sets the flag from which LateEvents starts counting. A Stop from the host
 * waits for the game thread, so the checks follow directly. A Stop from inside a handler runs on
 * the game thread and cannot wait for itself, so those tests poll until the thread is gone.
 */
#include "host/BeloteEngine.h"

#include "HostTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <iterator>
#include <memory>
#include <random>
#include <thread>

namespace Belot::Engine::Tests
{
namespace
{

constexpr auto South = PlayerPosition::South;

// Counts the events that reach the host once it has been told the engine is stopped.
struct LateEvents
{
    // The hook keeps this object's address, so the game must be stopped before the object goes out
    // of scope.
    explicit LateEvents(EventLog& log)
    {
        log.AddHook(
            [this](const EventRecord&)
            {
                if (stopped)
                {
                    ++count;
                }
            });
    }

    // Set by the test only after Stop or the destructor has returned, so an event still running
    // during the stop does not count as late. Atomic because the game thread reads it.
    std::atomic<bool> stopped{false};
    std::atomic<int> count{0};
};

// Waits for a game thread that was not joined to unwind; false only if it hangs.
bool Unwinds(const BeloteEngine& engine)
{
    // A steady clock is not moved by changes to the system time, so the limit is a true 30
    // seconds.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (engine.IsRunning())
    {
        if (std::chrono::steady_clock::now() > limit)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

#if defined(__linux__)
// Linux lists one directory per thread here, and a default-built iterator marks the end, so the
// distance is the number of threads.
std::ptrdiff_t ThreadCount()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                         std::filesystem::directory_iterator());
}

// Waits until the process runs no more threads than it did before; false only if one hangs.
bool BackTo(std::ptrdiff_t threads)
{
    // Used where the engine is already destroyed and can no longer be asked whether it is running.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < limit)
    {
        // Fewer threads than before is fine too, since an unrelated one may have ended meanwhile.
        if (ThreadCount() <= threads)
        {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
}
#endif

class EngineStop : public ZeroThinkTime
{
};

TEST_F(EngineStop, WhileTheHumanSeatWaitsReturnsWithTheThreadEnded)
{
    BeloteEngine engine;
    EventLog log(engine);
    LateEvents late(log);
    engine.Start(South, 1001, true);
    ASSERT_TRUE(log.WaitForEvent(EventKind::InGetBid, South));

    // Nobody answers South in this test, so Stop itself has to wake the waiting seat; otherwise it
    // would hang here.
    engine.Stop();
    late.stopped = true;

    EXPECT_FALSE(engine.IsRunning());
    EXPECT_EQ(engine.GetRoundState(), Game::RoundState());
    // The seat's answer now goes nowhere and wakes nothing.
    engine.SetBid(BidType::Pass, false, South);
    EXPECT_EQ(late.count, 0);
}

TEST_F(EngineStop, DuringAThinkPauseReturnsWithTheThreadEnded)
{
    // With at least 900 ms to wait, the Stop below falls inside the pause that follows the first
    // hand.
    EngineSettings::TimeToThinkMin = 900;
    EngineSettings::TimeToThinkMax = 1000;
    BeloteEngine engine;
    EventLog log(engine);
    LateEvents late(log);
    engine.Start(South, 1001, true);
    // The first hand told is followed by a pause.
    ASSERT_TRUE(log.WaitForEvent(EventKind::InCardDistribution, South));

    engine.Stop();
    late.stopped = true;

    EXPECT_FALSE(engine.IsRunning());
    EXPECT_EQ(late.count, 0);
}

TEST_F(EngineStop, FromInsideAHandlerSkipsTheRestOfThatRaiseAndEverythingAfter)
{
    BeloteEngine engine;
    EventLog log(engine);
    AnswerForSouth(engine, log);
    LateEvents late(log);
    std::atomic<bool> stopReturned{false};
    // South's end of the first trick is the first of four; the handler stops the engine.
    log.AddHook(
        [&](const EventRecord& record)
        {
            if (record.Kind == EventKind::OnTrickEnd && !late.stopped)
            {
                // Called on the game thread, so it returns before that thread has ended. The
                // thread unwinds once this handler is left.
                engine.Stop();
                // Set while still inside the handler, so the raises for the other three seats
                // would already count as late.
                late.stopped = true;
                stopReturned = true;
            }
        });

    // A second handler of the same event, which hears the raise only after the first.
    std::atomic<int> laterHandler{0};
    auto second = engine.OnTrickEnd.Subscribe([&](const void*, const Game::TrickResult&) { ++laterHandler; });

    engine.StartTask(StoredTrickPlay(South), true);

    ASSERT_TRUE(log.WaitForEvent(EventKind::OnTrickEnd));
    // From here on nothing can be added to the counts. Checking sooner could miss an event that
    // was still on its way.
    ASSERT_TRUE(Unwinds(engine));
    EXPECT_TRUE(stopReturned);
    EXPECT_EQ(laterHandler, 0);
    EXPECT_EQ(late.count, 0);
    // A finished trick is normally told four times; one record shows that the raise for the other
    // seats was skipped.
    EXPECT_EQ(log.Records(EventKind::OnTrickEnd).size(), 1u);
    EXPECT_EQ(log.Records().back().Kind, EventKind::OnTrickEnd);
    EXPECT_EQ(engine.GetRoundState(), Game::RoundState());
}

TEST_F(EngineStop, FromAnotherThreadWaitsForAHandlerThatIsRunning)
{
    BeloteEngine engine;
    EventLog log(engine);
    LateEvents late(log);
    std::atomic<bool> inHandler{false};
    std::atomic<bool> stopping{false};
    std::atomic<bool> handlerDone{false};
    log.AddHook(
        [&](const EventRecord& record)
        {
            // The exchange lets only the first hand told block here; any later one passes straight
            // through.
            if (record.Kind == EventKind::InCardDistribution && !inHandler.exchange(true))
            {
                while (!stopping)
                {
                    std::this_thread::yield();
                }
                // Give Stop every chance to return too early.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                handlerDone = true;
            }
        });
    engine.Start(South, 1001, true);
    while (!inHandler)
    {
        std::this_thread::yield();
    }

    // Must come before Stop. The handler waits for this flag and Stop waits for the handler, so
    // the other order would leave both waiting for ever.
    stopping = true;
    engine.Stop();
    late.stopped = true;

    // True only if Stop outlasted the handler's 20 ms sleep. An early return would find it still
    // false.
    EXPECT_TRUE(handlerDone);
    EXPECT_FALSE(engine.IsRunning());
    EXPECT_EQ(late.count, 0);
}

TEST_F(EngineStop, DestroyingTheEngineFromInsideAHandlerIsSafe)
{
#if defined(__linux__)
    // A first thread made and joined, so that any helper thread a sanitizer starts with it counts too.
    std::thread([] {}).join();
    const auto threadsBefore = ThreadCount();
#endif
    auto engine = std::make_unique<BeloteEngine>();
    std::atomic<bool> destroyed{false};
    std::atomic<int> calls{0};
    auto subscription = engine->InGetBid.Subscribe(
        [&](const void*, const Players::PlayerGetBidContext&)
        {
            // Only the first call destroys the engine. A further call would raise the count to 2
            // and fail the check below.
            if (calls++ == 0)
            {
                // Destroys the engine on its own game thread, in the middle of raising one of its
                // events, so the destructor cannot wait for that thread.
                engine.reset();
                // The last touch of anything the test owns.
                destroyed = true;
            }
        });

    engine->Start(South, 1001, true);

    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Polls the flag and not the engine, because the handler clears that pointer on another
    // thread.
    while (!destroyed && std::chrono::steady_clock::now() < limit)
    {
        std::this_thread::yield();
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(calls, 1);
#if defined(__linux__)
    // The game thread, which nobody joins, ends by itself.
    EXPECT_TRUE(BackTo(threadsBefore)) << []
    {
        // GoogleTest evaluates the streamed message only on failure, so the names of the remaining
        // threads are gathered only when one is left over.
        std::string names;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        {
            std::ifstream comm(task.path() / "comm");
            std::string name;
            std::getline(comm, name);
            names += name + " ";
        }
        return names;
    }();
#endif
}

enum class StopMoment
{
    FromTheHost,
    ByDestruction,
    FromAHandler,
};

TEST_F(EngineStop, AThousandStartsAndStopsAtRandomMomentsNeitherHangNorLeak)
{
    // The fixed seed repeats the same choices in each run; only the thread timing differs.
    std::mt19937 random(20240611);
    int handlerStops = 0;
    for (int cycle = 0; cycle < 1000; ++cycle)
    {
        auto engine = std::make_unique<BeloteEngine>();
        EventLog log(*engine);
        AnswerForSouth(*engine, log);
        LateEvents late(log);
        const auto moment = static_cast<StopMoment>(random() % 3);
        std::atomic<bool> stopInHandler{false};
        std::atomic<bool> stoppedInHandler{false};
        // The raw pointer is copied into the hook because the host resets the unique_ptr in some
        // cycles while the game thread may be inside this hook.
        log.AddHook(
            [&, raw = engine.get()](const EventRecord&)
            {
                // Taking the request and clearing it in one step means that a single handler stops
                // the engine.
                if (stopInHandler.exchange(false))
                {
                    raw->Stop();
                    late.stopped = true;
                    stoppedInHandler = true;
                }
            });

        switch (random() % 3)
        {
        case 0:
            engine->Start(PlayerPositionExtensions::FromIndex(static_cast<int>(random() % 4)), 1001, true);
            break;
        case 1:
            engine->StartTask(StoredTrickPlay(South), random() % 2 == 0);
            break;
        default:
            engine->StartThread(
                Game::RoundState(PlayerPosition::East, 1, 0, 0, 0, 201, Game::GameState::Unknown), true);
            break;
        }
        // A delay of 0 to 399 microseconds puts the stop anywhere from before the first event to
        // some way into the game.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 400));

        switch (moment)
        {
        case StopMoment::FromTheHost:
            engine->Stop();
            late.stopped = true;
            EXPECT_FALSE(engine->IsRunning());
            EXPECT_EQ(engine->GetRoundState(), Game::RoundState());
            break;
        case StopMoment::ByDestruction:
            // The log is declared after the engine and would normally go first. Here the engine
            // dies earlier, so the log must let go of it beforehand.
            log.ForgetEngine();
            engine.reset();
            late.stopped = true;
            break;
        case StopMoment::FromAHandler:
            // Arms the hook; the next event to arrive stops the engine from the game thread.
            stopInHandler = true;
            // The game may end before any handler runs again; then the host stops it.
            while (!stoppedInHandler && engine->IsRunning())
            {
                std::this_thread::yield();
            }
            handlerStops += stoppedInHandler ? 1 : 0;
            // Covers the game that ended before a handler could act, and is a harmless second call
            // when one did.
            engine->Stop();
            late.stopped = true;
            // After a stop from a handler the thread may still be unwinding, so this waits before
            // the engine and the hooked objects are destroyed.
            ASSERT_TRUE(Unwinds(*engine)) << "cycle " << cycle;
            break;
        }
        ASSERT_EQ(late.count, 0) << "cycle " << cycle;
    }
    // Makes sure that at least one cycle really stopped from a handler, since each of them may
    // fall back to the host's Stop.
    EXPECT_GT(handlerStops, 0);
}

} // namespace
} // namespace Belot::Engine::Tests
