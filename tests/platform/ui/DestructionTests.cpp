#include "platform/loop/Timers.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Stage.h"
#include "platform/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace Platform::UI;

namespace
{
// A view that records its de-initialisation, as screens and popups do when destroyed.
class RecordingView : public OpacityGroup
{
public:
    RecordingView(std::string name, std::vector<std::string>& log) : OpacityGroup(std::move(name)), _log(log)
    {
    }
    ~RecordingView() override { _log.push_back("freed " + Name()); }

protected:
    void OnDestroy() override { _log.push_back("destroyed " + Name()); }

private:
    std::vector<std::string>& _log;
};
} // namespace

TEST(DeferredDestruction, AViewClosedFromItsOwnButtonIsFreedAtTheSafePoint)
{
    // Given a popup whose close button destroys the popup
    std::vector<std::string> log;
    Stage stage;
    auto* popup = stage.Root().Add<RecordingView>("LeaveGamePopup", log);
    popup->Stretch();
    Button* close = UiTest::AddAt<Button>(*popup, "_closeButton", {0.0f, 0.0f, 100.0f, 100.0f});
    NodeHandle<Node> popupHandle(popup);
    NodeHandle<Button> closeHandle(close);
    close->OnClick(
        [&]
        {
            popup->Destroy();
            // The button is still there for the rest of its own handler
            log.push_back(std::string("still reachable ") + close->Name());
        });

    // When it is tapped
    stage.PointerDown({50.0f, 50.0f});
    stage.PointerUp({50.0f, 50.0f});

    // Then the popup counts as gone at once but its memory lives until the safe point
    EXPECT_EQ(log, (std::vector<std::string>{"destroyed LeaveGamePopup", "still reachable _closeButton"}));
    EXPECT_FALSE(popupHandle);
    EXPECT_FALSE(closeHandle);
    EXPECT_TRUE(popupHandle.Exists());
    EXPECT_EQ(stage.HitTest({50.0f, 50.0f}), nullptr);

    stage.FreeDestroyedNodes();
    EXPECT_FALSE(popupHandle.Exists());
    EXPECT_FALSE(closeHandle.Exists());
    EXPECT_EQ(log.back(), "freed LeaveGamePopup");
    EXPECT_EQ(stage.Root().ChildCount(), 0u);
}

TEST(DeferredDestruction, TimersAndTweensOfADestroyedSubtreeNeverCallBack)
{
    // Given a panel with a child label that has a pending timer and a running tween with a callback
    Stage stage;
    Timers timers;
    Tweens tweens;
    OpacityGroup* panel = stage.Root().Add<OpacityGroup>("UserInfoPanel");
    Node* child = panel->Add<Node>("_winRateText");
    int calls = 0;
    timers.After(0.4, child->GetLifetime(), [&] { ++calls; });
    timers.NextFrame(panel->GetLifetime(), [&] { ++calls; });
    tweens.Fade(*panel, 0.0f, 0.4).OnComplete([&] { ++calls; });
    tweens.AnchorMoveX(*child, 100.0f, 0.2).OnComplete([&] { ++calls; });

    // When the panel is destroyed halfway and time goes past every deadline
    timers.BeginFrame(0.1);
    timers.Update();
    tweens.Advance(0.1);
    calls = 0; // the next-frame callback has run, before the panel went
    const float alphaAtDestroy = panel->Alpha();
    panel->Destroy();
    for (double now = 0.2; now <= 1.0; now += 0.1)
    {
        timers.BeginFrame(now);
        timers.Update();
        tweens.Advance(now);
    }

    // Then nothing called back, nothing moved any more, and nothing is left scheduled
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(panel->Alpha(), alphaAtDestroy);
    EXPECT_EQ(timers.PendingCount(), 0u);
    EXPECT_FALSE(tweens.HasActive());
    stage.FreeDestroyedNodes();
}

TEST(DeferredDestruction, ADestroyedNodeAttachedLaterIsFreedByItsNewStage)
{
    // A node destroyed while detached still goes at the next safe point once it is on a stage
    Stage stage;
    auto detached = std::make_unique<Node>("Queued");
    NodeHandle<Node> handle(detached.get());
    detached->Destroy();
    stage.Root().Adopt(std::move(detached));
    EXPECT_TRUE(handle.Exists());
    stage.FreeDestroyedNodes();
    EXPECT_FALSE(handle.Exists());
}
