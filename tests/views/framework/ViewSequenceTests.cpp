/*
 * Checks how sequences of view steps run on the frame clock, how tasks carry success or failure to
 * whatever waits on them, and how views go through initialising, showing and destruction. Frames
 * run only when a test steps the scene, so expectations placed before a step cover what happens
 * inside the call itself. The order of events is read from a log that steps and recording views
 * write into, declared before the scene so that it outlives them.
 */
#include "views/framework/RecordingViews.h"
#include "views/framework/ViewSequence.h"
#include "views/framework/ViewTestScene.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Views;

namespace
{
class Sequences : public ::testing::Test
{
protected:
    ViewTest::Log log;
    ViewTest::ViewTestScene scene;
    // Every sequence is tied to this node's lifetime, so destroying it stops them. Its initialiser
    // uses the scene, which must therefore be declared above it.
    Platform::UI::Node* owner = scene.stage.Root().Add<Platform::UI::Node>("Owner");

    ViewSequence Sequence() { return ViewSequence(scene.loop.GetTimers(), owner->GetLifetime()); }
};
} // namespace

TEST_F(Sequences, StepsRunInOrderWithTheirWaitsOnTheFrameClock)
{
    const ViewTask task = Sequence()
                              .Do([&] { log.push_back("fade"); })
                              .Wait(0.4)
                              .Do([&] { log.push_back("touches"); })
                              .WaitFrames(2)
                              .Do([&] { log.push_back("after two frames"); })
                              .Start();

    // The first step runs inside Start, before any frame.
    EXPECT_EQ(log, (ViewTest::Log{"fade"}));
    // At sixty frames a second this runs 23 frames, about 0.383 seconds, just short of the 0.4
    // wait.
    scene.Step(0.38);
    EXPECT_EQ(log.size(), 1u);
    // The wait should end near the 24th frame; up to three are allowed for rounding. Stopping at
    // the frame that logs the second entry lets the two-frame wait be counted exactly from there.
    for (int frame = 0; frame < 3 && log.size() < 2; ++frame)
    {
        scene.Frame();
    }
    EXPECT_EQ(log, (ViewTest::Log{"fade", "touches"}));
    scene.Frame();
    EXPECT_TRUE(task.IsPending());
    scene.Frame();
    EXPECT_EQ(log.back(), "after two frames");
    EXPECT_TRUE(task.IsFinished());
}

TEST_F(Sequences, AStepThatThrowsFailsTheTaskAndEndsTheSequence)
{
    const ViewTask task = Sequence()
                              .Wait(0.1)
                              .Do([] { throw std::runtime_error("no picture"); })
                              .Do([&] { log.push_back("never"); })
                              .Start();
    // The exception is kept in the task and does not come out of the frame loop.
    scene.Step(0.2);

    EXPECT_TRUE(task.IsFailed());
    EXPECT_EQ(task.ErrorMessage(), "no picture");
    EXPECT_TRUE(log.empty());
}

TEST_F(Sequences, DestroyingTheOwnerStopsTheSequenceAndLeavesItsTaskPending)
{
    bool continued = false;
    const ViewTask task = Sequence().Wait(0.2).Do([&] { log.push_back("late"); }).Start();
    task.Then([&] { continued = true; });

    owner->Destroy();
    // Runs well past the 0.2 second wait, so a surviving sequence would have logged by now.
    scene.Step(0.5);

    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(task.IsPending());
    EXPECT_FALSE(continued);
}

TEST_F(Sequences, AnAwaitedTaskHoldsTheSequenceAndItsFailurePassesOn)
{
    ViewTaskSource inner;
    const ViewTask task =
        Sequence().Await([&] { return inner.Task(); }).Do([&] { log.push_back("after"); }).Start();
    // Passing time does not release an awaited task; finishing it below runs the next step at
    // once, without a frame.
    scene.Step(0.2);
    EXPECT_TRUE(log.empty());
    inner.Finish();
    EXPECT_EQ(log, (ViewTest::Log{"after"}));
    EXPECT_TRUE(task.IsFinished());

    ViewTaskSource failing;
    const ViewTask failed = Sequence().Await([&] { return failing.Task(); }).Start();
    failing.Fail(std::make_exception_ptr(std::logic_error("hide failed")));
    EXPECT_TRUE(failed.IsFailed());
    EXPECT_EQ(failed.ErrorMessage(), "hide failed");
}

TEST(ViewTask, NextRunsAfterSuccessAndSkipsAfterFailure)
{
    ViewTaskSource first;
    int ran = 0;
    const ViewTask chained = first.Task().Next(
        [&]
        {
            ++ran;
            return ViewTask::Finished();
        });
    EXPECT_TRUE(chained.IsPending());
    first.Finish();
    // A task settles once: this late failure neither changes the chained result nor runs the
    // continuation again.
    first.Fail(std::make_exception_ptr(std::runtime_error("ignored: settled already")));
    EXPECT_TRUE(chained.IsFinished());
    EXPECT_EQ(ran, 1);

    const ViewTask skipped = ViewTask::Failed(std::make_exception_ptr(std::runtime_error("gone")))
                                 .Next(
                                     [&]
                                     {
                                         ++ran;
                                         return ViewTask::Finished();
                                     });
    EXPECT_TRUE(skipped.IsFailed());
    EXPECT_EQ(ran, 1);
}

TEST(BaseView, InitialisesOnceAndDeInitialisesOnceAlsoWhenDestroyedAfterwards)
{
    ViewTest::Log log;
    ViewTest::ViewTestScene scene;
    auto* screen = scene.stage.Root().Add<ViewTest::RecordingScreen>(scene.context, "LobbyScreen", log);

    screen->Initialize(nullptr);
    screen->Initialize(nullptr);
    screen->DeInitialize();
    screen->Destroy();
    // The frame after destruction gives a second deinit the chance to show up in the log.
    scene.Frame();

    EXPECT_EQ(log, (ViewTest::Log{"LobbyScreen init", "LobbyScreen deinit"}));
}

TEST(BaseView, DestroyingAnInitialisedViewDeInitialisesIt)
{
    ViewTest::Log log;
    ViewTest::ViewTestScene scene;
    auto* popup = scene.stage.Root().Add<ViewTest::RecordingPopup>(scene.context, "RulesPopup", log);
    popup->Initialize(nullptr);

    popup->Destroy();

    EXPECT_EQ(log.back(), "RulesPopup deinit");
}

TEST(BaseView, AShowStartedDuringAHideTakesOver)
{
    ViewTest::Log log;
    ViewTest::ViewTestScene scene;
    auto* popup = scene.stage.Root().Add<ViewTest::RecordingPopup>(scene.context, "RulesPopup", log);
    popup->ShowAsync();
    scene.Step(0.5);

    popup->HideAsync();
    // Leaves the hide partly done, so the new show has to take over from it.
    scene.Step(0.1);
    const ViewTask shown = popup->ShowAsync();
    // If the hide were still running, it would have time to finish here and undo the show.
    scene.Step(0.5);

    EXPECT_TRUE(shown.IsFinished());
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_FLOAT_EQ(popup->Alpha(), 1.0f);
    EXPECT_TRUE(popup->BlocksTouches());
}
