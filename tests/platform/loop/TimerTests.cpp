#include "platform/loop/Lifetime.h"
#include "platform/loop/Timers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Platform;

namespace
{
struct Timing : ::testing::Test
{
    Timers timers;
    Lifetime owner;
    std::vector<std::string> log;

    void Frame(double now)
    {
        timers.BeginFrame(now);
        timers.Update();
        timers.RunEndOfFrame();
    }
};
} // namespace

TEST_F(Timing, AfterFiresOnTheFirstFrameAtOrPastItsDeadline)
{
    timers.After(0.4, owner, [&] { log.push_back("fired"); });
    Frame(0.1);
    Frame(0.3999);
    EXPECT_TRUE(log.empty());
    EXPECT_DOUBLE_EQ(*timers.NextDeadline(), 0.4);
    Frame(0.4);
    EXPECT_EQ(log.size(), 1u);
    Frame(5.0);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(timers.NextDeadline().has_value());
}

TEST_F(Timing, DueTimersRunInDeadlineOrderThenSchedulingOrder)
{
    timers.After(0.3, owner, [&] { log.push_back("b"); });
    timers.After(0.1, owner, [&] { log.push_back("a"); });
    timers.After(0.3, owner, [&] { log.push_back("c"); });
    Frame(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Timing, NextFrameWaitsExactlyOneFrameAndEndOfFrameRunsAfterTheUpdate)
{
    timers.NextFrame(owner,
                     [&]
                     {
                         log.push_back("next frame");
                         timers.EndOfFrame(owner, [&] { log.push_back("end of that frame"); });
                         // Scheduled from a callback: not in this update even with no delay
                         timers.After(0.0, owner, [&] { log.push_back("zero delay"); });
                     });
    EXPECT_TRUE(timers.HasFrameWork());
    timers.BeginFrame(0.016);
    timers.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"next frame"}));
    timers.RunEndOfFrame();
    EXPECT_EQ(log.back(), "end of that frame");
    Frame(0.033);
    EXPECT_EQ(log.back(), "zero delay");
}

TEST_F(Timing, EveryFrameSeesTheFrameTimeStepAndCanCancelItself)
{
    std::vector<double> steps;
    TimerHandle handle;
    handle = timers.EveryFrame(owner,
                               [&](double delta)
                               {
                                   steps.push_back(delta);
                                   if (steps.size() == 3)
                                   {
                                       handle.Cancel();
                                   }
                               });
    Frame(0.5);
    Frame(0.75);
    Frame(1.0);
    Frame(2.0);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_DOUBLE_EQ(steps[1], 0.25);
    EXPECT_FALSE(handle.IsPending());
}

TEST_F(Timing, EndingTheOwnerCancelsEverythingItScheduled)
{
    auto controller = std::make_unique<Lifetime>();
    timers.After(0.4, *controller, [&] { log.push_back("after"); });
    timers.NextFrame(*controller, [&] { log.push_back("next"); });
    timers.EveryFrame(*controller, [&](double) { log.push_back("every"); });
    timers.After(0.4, owner, [&] { log.push_back("other owner"); });

    controller.reset();
    Frame(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"other owner"}));
    EXPECT_EQ(timers.PendingCount(), 0u);
}

TEST_F(Timing, EndCancelsWhatWasOwnedButTheLifetimeCanOwnAgain)
{
    timers.After(0.1, owner, [&] { log.push_back("old"); });
    owner.End();
    timers.After(0.1, owner, [&] { log.push_back("new"); });
    Frame(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"new"}));
}

TEST_F(Timing, ATimerCancelledByAnEarlierCallbackInTheSameFrameDoesNotRun)
{
    TimerHandle second;
    timers.After(0.1, owner, [&] { second.Cancel(); });
    second = timers.After(0.2, owner, [&] { log.push_back("second"); });
    Frame(1.0);
    EXPECT_TRUE(log.empty());
}

TEST(Lifetime, OwnedSubscriptionsEndWithIt)
{
    int disposed = 0;
    {
        Lifetime lifetime;
        lifetime.Own(Common::Subscription([&] { ++disposed; }));
        lifetime.Own(Common::Subscription([&] { ++disposed; }));
        lifetime.End();
        EXPECT_EQ(disposed, 2);
        lifetime.Own(Common::Subscription([&] { ++disposed; }));
    }
    EXPECT_EQ(disposed, 3);
}
