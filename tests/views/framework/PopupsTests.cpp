/*
 * Tests the popup queue together with the view that holds the popups and the dimmer behind them. A
 * test asks the manager for popups, moves the scene's clock past their 0.4 s fades, and reads the
 * manager's slots, the view's container and the shared log. The manager's observables tell the
 * view when to dim, and closing goes through HidePopup or the back key. The timing matters
 * throughout, since a popup that waits starts only when the one before it has gone.
 */
#include "views/framework/EventSystemManager.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/PopupsView.h"
#include "views/framework/PopupsViewController.h"
#include "views/framework/RecordingViews.h"
#include "views/framework/ViewTestScene.h"

#include "platform/ui/Picture.h"

#include <gtest/gtest.h>

using namespace Views;
using ViewTest::IndexOf;

namespace
{
class Popups : public ::testing::Test
{
protected:
    Popups()
    {
        // LeaveGamePopup is left out of the list, and the test of a missing template depends on
        // that.
        for (const char* path : {"Popups/ExitGamePopup", "Popups/RulesPopup", "Popups/SettingsPopup"})
        {
            ViewTest::RegisterRecording<ViewTest::RecordingPopup>(scene.templates, scene.context, path, log);
        }
        Platform::UI::Node* layer = scene.stage.Root().Add<Platform::UI::Node>();
        layer->Stretch();
        // The manager comes before the view because the view's controller is built on a reference
        // to it.
        manager = std::make_unique<PopupsManager>(scene.templates, *layer, eventSystem);
        view = layer->Add<PopupsView>(scene.context, std::make_unique<PopupsViewController>(*manager));
    }

    // Searches the live container, so it gives null once a popup has been destroyed. A pointer
    // taken earlier must not be used after that.
    ViewTest::RecordingPopup* Named(const std::string& name) const
    {
        return dynamic_cast<ViewTest::RecordingPopup*>(view->Container().FindDescendant(name));
    }
    Platform::UI::Picture& Dimmer() const { return view->Dimmer(); }

    ViewTest::Log log;
    ViewTest::ViewTestScene scene;
    // The order of these members matters: this one is built from the scene's stage, and the
    // manager is then built with it.
    EventSystemManager eventSystem{scene.stage};
    std::unique_ptr<PopupsManager> manager;
    PopupsView* view = nullptr;
};
} // namespace

TEST_F(Popups, ASecondPopupWaitsInTheQueueUntilTheFirstIsHiddenAndDestroyed)
{
    // Given two popups asked for in a row
    manager->ShowPopup("ExitGamePopup");
    // The task covers the wait in the queue as well as the fade, so it is still pending while the
    // first popup is up.
    const ViewTask secondShown = manager->ShowPopup("RulesPopup");
    scene.Step(0.5);

    // Then the first is shown and the second is placed but neither initialised nor shown
    ViewTest::RecordingPopup* first = Named("ExitGamePopup");
    ViewTest::RecordingPopup* second = Named("RulesPopup");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(manager->Current(), first);
    // The popup being shown is not counted, only the one that waits.
    EXPECT_EQ(manager->QueuedCount(), 1u);
    EXPECT_FLOAT_EQ(first->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(second->Alpha(), 0.0f);
    EXPECT_FALSE(second->IsInitialized());
    EXPECT_FALSE(scene.IsTappable(*second->Button));
    EXPECT_TRUE(secondShown.IsPending());

    // When the first is closed
    manager->HidePopup();
    scene.Step(0.5);

    // Then it went before the second was initialised and shown
    EXPECT_LT(IndexOf(log, "ExitGamePopup deinit"), IndexOf(log, "RulesPopup init"));
    EXPECT_EQ(Named("ExitGamePopup"), nullptr);
    EXPECT_EQ(manager->Current(), second);
    EXPECT_TRUE(second->IsInitialized());
    // Hiding the first and showing the second take 0.4 s each, and 0.5 + 0.4 = 0.9 s covers both
    // in a row.
    scene.Step(0.4);
    EXPECT_TRUE(secondShown.IsFinished());
    EXPECT_FLOAT_EQ(second->Alpha(), 1.0f);
    EXPECT_TRUE(manager->Dim().Value());
}

TEST_F(Popups, ClosingTheLastPopupLeavesNoneAndFadesTheDimmerOut)
{
    manager->ShowPopup("ExitGamePopup");
    scene.Step(0.5);
    EXPECT_NEAR(Dimmer().GetColor().A, PopupsView::DimAlpha, 1e-3);
    EXPECT_TRUE(view->DimmerInterceptsTouches());

    manager->HidePopup();
    // Long enough for the popup's own fade of 0.4 s, after which the manager lowers Dim and the
    // dimmer starts to fade.
    scene.Step(0.45);
    EXPECT_TRUE(manager->IsQueueEmpty());
    EXPECT_FALSE(manager->Dim().Value());
    // Then the dimmer fades over 0.4 s and lets touches through only when it has faded
    EXPECT_TRUE(view->DimmerInterceptsTouches());
    scene.Step(0.2);
    // A dimmer that had started together with the popup would have reached 0 by now, 0.65 s after
    // the close. Being above 0 shows that it waits for the popup to go.
    EXPECT_GT(Dimmer().GetColor().A, 0.0f);
    EXPECT_LT(Dimmer().GetColor().A, PopupsView::DimAlpha);
    scene.Step(0.25);
    EXPECT_FLOAT_EQ(Dimmer().GetColor().A, 0.0f);
    EXPECT_FALSE(view->DimmerInterceptsTouches());
    EXPECT_EQ(view->Container().ChildCount(), 0u);
}

TEST_F(Popups, TheDimmerFadesToSevenTenthsOverFourTenthsOfASecond)
{
    manager->ShowPopup("ExitGamePopup");
    EXPECT_TRUE(view->DimmerInterceptsTouches()) << "touches are caught from the start";
    scene.Step(0.2);
    EXPECT_GT(Dimmer().GetColor().A, 0.3f);
    EXPECT_LT(Dimmer().GetColor().A, PopupsView::DimAlpha);
    // Brings the total to 0.41 s, just past the end of the fade.
    scene.Step(0.21);
    EXPECT_NEAR(Dimmer().GetColor().A, PopupsView::DimAlpha, 1e-4);
}

TEST_F(Popups, APopupIsTakenIntoTheContainerAsItsFirstChildAtTheOrigin)
{
    manager->ShowPopup("ExitGamePopup");
    manager->ShowPopup("RulesPopup");

    ASSERT_EQ(view->Container().ChildCount(), 2u);
    // A new popup goes in at index 0, so the children stand in the reverse order of the calls.
    EXPECT_EQ(view->Container().Child(0)->Name(), "RulesPopup");
    EXPECT_EQ(view->Container().Child(1)->Name(), "ExitGamePopup");
    EXPECT_EQ(view->Container().Child(0)->AnchoredPosition(), (Platform::Vec2{0.0f, 0.0f}));
}

TEST_F(Popups, OneBackPressClosesOnePopupAndTheNextThenTakesTheKey)
{
    manager->ShowPopup("ExitGamePopup");
    manager->ShowPopup("RulesPopup");
    scene.Step(0.5);

    // When the back key is pressed twice in quick succession
    scene.PressBack();
    EXPECT_FALSE(view->DimmerInterceptsTouches()) << "stops intercepting at once";
    // No time has passed since the first press, so this one arrives while that close is still
    // running and must not be kept for the next popup.
    scene.PressBack();
    // Covers the 0.4 s hide and the 0.4 s show that follows it, so the second popup is fully up
    // before the third press.
    scene.Step(1.0);

    // Then only the first popup closed, and the next one is up with the dimmer catching again
    EXPECT_EQ(Named("ExitGamePopup"), nullptr);
    EXPECT_NE(Named("RulesPopup"), nullptr);
    EXPECT_EQ(manager->Current(), Named("RulesPopup"));
    EXPECT_TRUE(view->DimmerInterceptsTouches());

    // And the next press closes it
    scene.PressBack();
    scene.Step(0.5);
    EXPECT_TRUE(manager->IsQueueEmpty());
    EXPECT_EQ(Named("RulesPopup"), nullptr);
}

TEST_F(Popups, TheBackKeyWithNoPopupDoesNothing)
{
    scene.PressBack();
    scene.Step(0.5);
    EXPECT_TRUE(manager->IsQueueEmpty());
    // An empty log shows that no popup was even made ready by the key press.
    EXPECT_TRUE(log.empty());
}

TEST_F(Popups, ClosingTwiceWhileTheFirstCloseRunsClosesOnlyOnePopup)
{
    manager->ShowPopup("ExitGamePopup");
    manager->ShowPopup("RulesPopup");
    scene.Step(0.5);

    const ViewTask first = manager->HidePopup();
    // The second call is absorbed by the close already running. Its task must still finish, or a
    // caller that waits for it would hang, but it must not take the next popup down.
    const ViewTask second = manager->HidePopup();
    scene.Step(1.0);

    EXPECT_TRUE(first.IsFinished());
    EXPECT_TRUE(second.IsFinished());
    EXPECT_NE(Named("RulesPopup"), nullptr);
    EXPECT_EQ(manager->Current(), Named("RulesPopup"));
}

TEST_F(Popups, APriorityPopupHidesTheCurrentOneWhichComesBackWhenItCloses)
{
    manager->ShowPopup("ExitGamePopup");
    scene.Step(0.5);
    ViewTest::RecordingPopup* current = Named("ExitGamePopup");

    // When a priority popup comes
    manager->ShowPriorityPopup("SettingsPopup");
    // Just past the current popup's 0.4 s hide, so the priority popup has been initialised but is
    // still fading in.
    scene.Step(0.45);

    // Then the current one is hidden but kept, and the priority one is shown after it hid
    EXPECT_EQ(manager->Current(), current);
    EXPECT_FLOAT_EQ(current->Alpha(), 0.0f);
    // The priority popup has a slot of its own, which is why Current still names the popup hidden
    // beneath it.
    EXPECT_EQ(manager->Priority(), Named("SettingsPopup"));
    EXPECT_LT(IndexOf(log, "ExitGamePopup hidden"), IndexOf(log, "SettingsPopup init"));
    EXPECT_FALSE(manager->IsQueueEmpty());
    // The total is now 0.9 s, enough for the hide and the show one after the other.
    scene.Step(0.45);
    EXPECT_FLOAT_EQ(manager->Priority()->Alpha(), 1.0f);

    // When it closes, the current popup shows again and the layer stays dimmed
    manager->HidePopup();
    scene.Step(1.0);
    EXPECT_EQ(manager->Priority(), nullptr);
    EXPECT_EQ(Named("SettingsPopup"), nullptr);
    EXPECT_EQ(manager->Current(), current);
    EXPECT_FLOAT_EQ(current->Alpha(), 1.0f);
    EXPECT_TRUE(manager->Dim().Value());
    // A second init would mean that the popup had been torn down and set up again instead of just
    // hidden.
    EXPECT_EQ(std::count(log.begin(), log.end(), "ExitGamePopup init"), 1)
        << "shown again, not initialised again";
}

TEST_F(Popups, EachNewPopupIsPublishedThenDimThenTapOut)
{
    ViewTest::Log published;
    auto a = manager->CurrentPopup().Subscribe(
        [&](const PopupNodeRef& popup)
        { published.push_back(popup.Node ? "popup " + popup.Node->Name() : "none"); });
    auto b = manager->Dim().Subscribe([&](bool dim) { published.push_back(dim ? "dim" : "undim"); });
    auto c = manager->CloseOnTapOut().Subscribe([&](bool tapOut)
                                                { published.push_back(tapOut ? "tap-out" : "no tap-out"); });
    // Drops what the subscriptions delivered on subscribing, so that the list holds just what the
    // show publishes.
    published.clear();

    manager->ShowPopup("ExitGamePopup", {.Dim = true, .CloseOnTapOut = true});

    // The whole list is compared, so an extra or repeated notification fails the test as well as a
    // wrong order.
    EXPECT_EQ(published, (ViewTest::Log{"popup ExitGamePopup", "dim", "tap-out"}));
}

TEST_F(Popups, EachOptionReachesItsOwnObservable)
{
    // The two options have opposite values here and are swapped in the second show, so mixing them
    // up would be noticed.
    manager->ShowPopup("ExitGamePopup", {.Dim = false, .CloseOnTapOut = true});
    EXPECT_FALSE(manager->Dim().Value());
    EXPECT_TRUE(manager->CloseOnTapOut().Value());

    // The first popup is still up and this one is queued, yet its options are published at once.
    manager->ShowPopup("RulesPopup", {.Dim = true, .CloseOnTapOut = false});
    EXPECT_TRUE(manager->Dim().Value());
    EXPECT_FALSE(manager->CloseOnTapOut().Value());
}

TEST_F(Popups, APopupIsDimmedAndClosedByATapOutUnlessTheOptionsSayOtherwise)
{
    manager->ShowPopup("ExitGamePopup");

    EXPECT_TRUE(manager->Dim().Value());
    EXPECT_TRUE(manager->CloseOnTapOut().Value());
}

TEST_F(Popups, AMissingTemplateFailsTheShowAndLeavesTheLayerAsItWas)
{
    const ViewTask task = manager->ShowPopup("LeaveGamePopup");

    // The task has failed by the time the call returns, with no step of the clock, and the message
    // names the full template path.
    EXPECT_TRUE(task.IsFailed());
    EXPECT_NE(task.ErrorMessage().find("Popups/LeaveGamePopup"), std::string::npos);
    // The failed popup must not stay in the queue, where it would block the popups after it.
    EXPECT_TRUE(manager->IsQueueEmpty());
    EXPECT_FALSE(manager->Dim().Value());
}
