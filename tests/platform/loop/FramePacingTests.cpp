#include "common/MainThreadDispatcher.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/VirtualClock.h"
#include "platform/system/Lifecycle.h"
#include "platform/ui/Stage.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

using Platform::FrameLoop;

namespace
{
struct SleepCase
{
    const char* Name;
    double WakeDelay;
    double Elapsed;
    double Period;
    double TimeScale;
    int Milliseconds;
};

void PrintTo(const SleepCase& c, std::ostream* out)
{
    *out << c.Name;
}

class FrameSleep : public ::testing::TestWithParam<SleepCase>
{
};

struct RateCase
{
    int Hertz;
    double Period;
};

void PrintTo(const RateCase& c, std::ostream* out)
{
    *out << c.Hertz << " Hz";
}

class RefreshRate : public ::testing::TestWithParam<RateCase>
{
};
} // namespace

TEST_P(FrameSleep, TheLoopSleepsTheRestOfTheFrameWhileAnimatingAndUntilTheDeadlineOtherwise)
{
    const SleepCase& c = GetParam();
    EXPECT_EQ(FrameLoop::SleepMilliseconds(c.WakeDelay, c.Elapsed, c.Period, c.TimeScale), c.Milliseconds);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameSleep,
    ::testing::Values(
        SleepCase{"animating, a quick frame at 60 Hz", 0.0, 0.004, 1.0 / 60.0, 1.0, 12},
        SleepCase{"animating, a frame that took the whole period", 0.0, 0.02, 1.0 / 60.0, 1.0, 0},
        SleepCase{"animating, a quick frame at 30 Hz", 0.0, 0.004, 1.0 / 30.0, 1.0, 29},
        SleepCase{"a timer a quarter second away", 0.25, 0.004, 1.0 / 60.0, 1.0, 250},
        SleepCase{"a timer a quarter second away on a clock twice as fast", 0.25, 0.004, 1.0 / 60.0, 2.0,
                  125},
        SleepCase{"a timer a fraction of a millisecond away", 0.0001, 0.0, 1.0 / 60.0, 1.0, 1},
        SleepCase{"nothing but events to wait for", FrameLoop::NoDeadline, 0.0, 1.0 / 60.0, 1.0, 1000}),
    TestSupport::NamedBy([](const SleepCase& c) { return c.Name; }));

TEST_P(RefreshRate, AnimatedFramesComeNoFasterThanTheDisplayShowsThemNorThanSixtyASecond)
{
    Platform::VirtualClock clock;
    Platform::UI::Stage stage;
    Platform::Lifecycle lifecycle;
    Common::MainThreadDispatcher dispatcher;
    FrameLoop loop(Platform::FrameLoopParts{clock, stage, lifecycle, dispatcher, nullptr});
    EXPECT_DOUBLE_EQ(loop.AnimationPeriod(), FrameLoop::FramePeriod);

    loop.SetRefreshRate(GetParam().Hertz);
    EXPECT_DOUBLE_EQ(loop.AnimationPeriod(), GetParam().Period);
}

INSTANTIATE_TEST_SUITE_P(Displays, RefreshRate,
                         ::testing::Values(RateCase{0, 1.0 / 60.0}, RateCase{30, 1.0 / 30.0},
                                           RateCase{50, 1.0 / 50.0}, RateCase{60, 1.0 / 60.0},
                                           RateCase{144, 1.0 / 60.0}),
                         TestSupport::NamedBy(
                             [](const RateCase& c) {
                                 return c.Hertz == 0 ? std::string("AnUnknownRate")
                                                     : std::to_string(c.Hertz) + "Hz";
                             }));
