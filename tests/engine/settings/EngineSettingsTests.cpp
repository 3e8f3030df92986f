/*
 * Checks the think bounds shared by the whole process, the random pause length drawn from them,
 * and the ways a pause ends early or is skipped. Each test writes the static bounds and then calls
 * the drawing, waiting or stop-checking functions, on its own thread or on a helper thread. The
 * bounds outlive a test, so both fixtures put them back in TearDown. Stop tokens and think paces
 * come from guard objects instead, and hold for one thread and one scope: the guard must be alive
 * on the thread that waits.
 */
#include "engine/EngineSettings.h"
#include "engine/GameStoppedException.h"
#include "engine/cards/ThreadSafeRandom.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <exception>
#include <stop_token>
#include <thread>

using Belot::Engine::EngineSettings;
using Belot::Engine::GameStoppedException;
using Belot::Engine::Cards::ThreadSafeRandom;

namespace
{

// Restores the process-wide settings after each test.
class EngineSettingsTest : public testing::Test
{
protected:
    // Runs after a failed ASSERT too. The values are the ones InitialValues expects, so that test
    // passes wherever it falls in the run order.
    void TearDown() override
    {
        EngineSettings::TimeToThinkMin = 200;
        EngineSettings::TimeToThinkMax = 1000;
        EngineSettings::AnnounceEnabled = true;
    }
};

struct BoundsCase
{
    int minimum;
    int maximum;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BoundsCase; otherwise a failure shows the case as raw bytes.
void PrintTo(const BoundsCase& c, std::ostream* out)
{
    *out << "think from " << c.minimum << " to " << c.maximum << " ms";
}

class PauseLength : public testing::TestWithParam<BoundsCase>
{
protected:
    void TearDown() override
    {
        EngineSettings::TimeToThinkMin = 200;
        EngineSettings::TimeToThinkMax = 1000;
    }
};

} // namespace

TEST_F(EngineSettingsTest, InitialValues)
{
    EXPECT_EQ(EngineSettings::TimeToThinkMin.load(), 200);
    EXPECT_EQ(EngineSettings::TimeToThinkMax.load(), 1000);
    EXPECT_TRUE(EngineSettings::AnnounceEnabled.load());
}

TEST_P(PauseLength, IsDrawnFromMinInclusiveToMaxExclusive)
{
    const auto [minimum, maximum] = GetParam();
    EngineSettings::TimeToThinkMin = minimum;
    EngineSettings::TimeToThinkMax = maximum;
    // A fixed seed makes the draws repeatable, so reaching both ends does not vary from run to
    // run.
    ThreadSafeRandom::ReseedCurrentThread(99);
    // Each extreme starts at the opposite end, so the first draw replaces it. A lowest still equal
    // to maximum would fail the check below.
    int lowest = maximum;
    int highest = minimum;
    // The widest case, 200 to 1000, has 800 possible lengths, so 20000 draws give about 25 for
    // each, enough to expect both ends.
    for (int draw = 0; draw < 20000; ++draw)
    {
        const int length = EngineSettings::DrawPauseLength();
        ASSERT_GE(length, minimum);
        ASSERT_LT(length, maximum);
        lowest = std::min(lowest, length);
        highest = std::max(highest, length);
    }
    // Both ends of the range are reached.
    EXPECT_EQ(lowest, minimum);
    // The upper bound is exclusive: for 0 to 2 the lengths are 0 and 1, so the highest is 1.
    EXPECT_EQ(highest, maximum - 1);
}

INSTANTIATE_TEST_SUITE_P(ThinkBounds, PauseLength,
                         testing::Values(BoundsCase{200, 1000}, BoundsCase{900, 1000}, BoundsCase{0, 2}),
                         TestSupport::NamedBy(
                             [](const BoundsCase& c) {
                                 return "from " + std::to_string(c.minimum) + " to " +
                                        std::to_string(c.maximum);
                             }));

TEST_F(EngineSettingsTest, BoundsThatMeetOrCrossGiveTheLowerBound)
{
    // Minimum 500 and maximum 500 leave no value in a half-open range, so the minimum itself is
    // the answer.
    EngineSettings::TimeToThinkMin = 500;
    EngineSettings::TimeToThinkMax = 500;
    EXPECT_EQ(EngineSettings::DrawPauseLength(), 500);
    EngineSettings::TimeToThinkMax = 100;
    EXPECT_EQ(EngineSettings::DrawPauseLength(), 500);
    // A length is not negative: -50 to -10 gives 0 rather than a number from that range.
    EngineSettings::TimeToThinkMin = -50;
    EngineSettings::TimeToThinkMax = -10;
    EXPECT_EQ(EngineSettings::DrawPauseLength(), 0);
}

TEST_F(EngineSettingsTest, WithBothBoundsZeroThePauseReturnsWithoutDrawing)
{
    EngineSettings::TimeToThinkMin = 0;
    EngineSettings::TimeToThinkMax = 0;
    // Learns the first number that seed 1 gives, then rewinds to the same seed. One draw inside
    // Wait would move the stream on, and the last check would see the second number.
    ThreadSafeRandom::ReseedCurrentThread(1);
    const int expected = ThreadSafeRandom::Next(0, 1 << 30);
    ThreadSafeRandom::ReseedCurrentThread(1);

    for (int pause = 0; pause < 1000; ++pause)
    {
        EngineSettings::Wait();
    }

    // The game's random stream is untouched by the pauses.
    EXPECT_EQ(ThreadSafeRandom::Next(0, 1 << 30), expected);
}

TEST_F(EngineSettingsTest, AStopRequestedBeforeThePauseEndsItAtOnce)
{
    // Bounds one apart allow a single length, 600000 ms, so a prompt return can only come from the
    // stop.
    EngineSettings::TimeToThinkMin = 600000;
    EngineSettings::TimeToThinkMax = 600001;
    std::stop_source source;
    source.request_stop();
    EngineSettings::ScopedStopToken guard(source.get_token());

    EXPECT_THROW(EngineSettings::Wait(), GameStoppedException);
    EXPECT_THROW(EngineSettings::ThrowIfStopRequested(), GameStoppedException);
}

TEST_F(EngineSettingsTest, AStopIsHonouredEvenWithZeroBounds)
{
    EngineSettings::TimeToThinkMin = 0;
    EngineSettings::TimeToThinkMax = 0;
    std::stop_source source;
    EngineSettings::ScopedStopToken guard(source.get_token());
    EXPECT_NO_THROW(EngineSettings::Wait());

    // The same token let the first Wait through, so zero bounds skip the pause but not the look at
    // the token.
    source.request_stop();

    EXPECT_THROW(EngineSettings::Wait(), GameStoppedException);
}

TEST_F(EngineSettingsTest, AStopRequestedDuringThePauseWakesTheGameThread)
{
    // A ten-minute pause: the test only finishes because the stop wakes the thread.
    EngineSettings::TimeToThinkMin = 600000;
    EngineSettings::TimeToThinkMax = 600001;
    std::stop_source source;
    // Holds back the stop until the game thread is running. The stop may still land just before
    // the pause begins, and Wait must throw in that case as well.
    std::atomic<bool> waiting{false};
    std::exception_ptr error;
    std::thread game(
        [&]
        {
            EngineSettings::ScopedStopToken guard(source.get_token());
            try
            {
                waiting = true;
                EngineSettings::Wait();
            }
            catch (...)
            {
                // An exception leaving a thread's function would terminate the process, so it is
                // carried out here. The join below makes it visible to the test thread without a
                // lock.
                error = std::current_exception();
            }
        });
    while (!waiting)
    {
        std::this_thread::yield();
    }

    source.request_stop();
    game.join();

    ASSERT_TRUE(error);
    EXPECT_THROW(std::rethrow_exception(error), GameStoppedException);
}

TEST_F(EngineSettingsTest, TheStopTokenBelongsToTheGuardsScopeAndThread)
{
    std::stop_source outer;
    std::stop_source inner;
    inner.request_stop();
    EngineSettings::ScopedStopToken outerGuard(outer.get_token());
    {
        // The inner guard hides the outer token, so the stop already requested on it is seen. A
        // new thread has no token and sees no stop, and the outer token is back once this scope
        // ends.
        EngineSettings::ScopedStopToken innerGuard(inner.get_token());
        EXPECT_THROW(EngineSettings::ThrowIfStopRequested(), GameStoppedException);
        std::thread([] { EXPECT_NO_THROW(EngineSettings::ThrowIfStopRequested()); }).join();
    }
    EXPECT_NO_THROW(EngineSettings::ThrowIfStopRequested());
}

TEST_F(EngineSettingsTest, AThreadsOwnPaceReplacesTheDefaultsOnThatThreadForTheGuardsScope)
{
    using Belot::Engine::ThinkPace;
    EngineSettings::TimeToThinkMin = 600000;
    EngineSettings::TimeToThinkMax = 600001;
    {
        EngineSettings::ScopedThinkPace guard(ThinkPace{40, 41});
        EXPECT_EQ(EngineSettings::CurrentThinkPace(), (ThinkPace{40, 41}));
        // The pace 40 to 41 allows only 40, so a draw from the defaults would show as 600000.
        EXPECT_EQ(EngineSettings::DrawPauseLength(), 40);
        {
            // A ten-minute pause by the defaults: only the thread's own pace lets the test go on.
            EngineSettings::ScopedThinkPace noPause(ThinkPace{0, 0});
            EngineSettings::Wait();
        }
        EXPECT_EQ(EngineSettings::DrawPauseLength(), 40);
        // A fresh thread has no pace of its own and falls back to the defaults.
        std::thread([] { EXPECT_EQ(EngineSettings::DrawPauseLength(), 600000); }).join();
        // The defaults themselves are untouched.
        EXPECT_EQ(EngineSettings::DefaultThinkPace(), (ThinkPace{600000, 600001}));
    }
    EXPECT_EQ(EngineSettings::DrawPauseLength(), 600000);
}
