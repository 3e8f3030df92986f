#include "platform/ui/Button.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollStrip.h"
#include "platform/ui/Stage.h"
#include "platform/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace Platform::UI;

TEST(HitTest, RotatedAndScaledButtonIsHitOnlyInsideItsTurnedShape)
{
    // Given a 200 x 40 bar centred at (500, 500), turned 90 degrees and doubled in size:
    // on screen it is 80 wide and 400 tall
    Stage stage;
    Button* bar = stage.Root().Add<Button>("Bar");
    bar->Place({0.0f, 0.0f}, {500.0f, 500.0f}, {200.0f, 40.0f});
    bar->SetRotation(90.0f);
    bar->SetScale(2.0f);

    struct Case
    {
        Vec2 Point;
        bool Hit;
    };
    const Case cases[] = {
        {{500.0f, 500.0f}, true},  // centre
        {{500.0f, 320.0f}, true},  // near the top end of the turned bar
        {{530.0f, 680.0f}, true},  // near the bottom end
        {{600.0f, 500.0f}, false}, // where the unturned bar would reach
        {{545.0f, 500.0f}, false}, // just past its turned width
        {{500.0f, 710.0f}, false}, // past its scaled length
    };
    for (const Case& each : cases)
    {
        EXPECT_EQ(stage.HitTest(each.Point) == bar, each.Hit) << each.Point.X << ", " << each.Point.Y;
    }
}

TEST(HitTest, NestedTransformsCombine)
{
    // Given a button inside a half-scale panel that is itself turned by 180 degrees
    Stage stage;
    Node* panel = stage.Root().Add<Node>("Panel");
    panel->Place({0.0f, 0.0f}, {960.0f, 540.0f}, {400.0f, 400.0f});
    panel->SetRotation(180.0f);
    panel->SetScale(0.5f);
    Button* button =
        UiTest::AddAt<Button>(*panel, "Button", {0.0f, 0.0f, 100.0f, 100.0f}); // panel's top-left

    // Then the button shows at the panel's bottom-right on screen, at half size
    EXPECT_EQ(stage.HitTest({1035.0f, 615.0f}), button);
    EXPECT_EQ(stage.HitTest({885.0f, 465.0f}), nullptr);
    EXPECT_EQ(stage.HitTest({1000.0f, 615.0f}), nullptr);
}

TEST(HitTest, LaterSiblingsAreOnTopAndMoveToFrontChangesTheWinner)
{
    Stage stage;
    Button* first = UiTest::AddAt<Button>(stage.Root(), "First", {100.0f, 100.0f, 200.0f, 200.0f});
    Button* second = UiTest::AddAt<Button>(stage.Root(), "Second", {150.0f, 150.0f, 200.0f, 200.0f});

    EXPECT_EQ(stage.HitTest({200.0f, 200.0f}), second);
    first->MoveToFront();
    EXPECT_EQ(stage.HitTest({200.0f, 200.0f}), first);
    EXPECT_EQ(stage.HitTest({320.0f, 320.0f}), second);
}

TEST(HitTest, HiddenNodesAndGroupsThatLetTouchesThroughAreSkipped)
{
    Stage stage;
    Button* below = UiTest::AddAt<Button>(stage.Root(), "Below", {0.0f, 0.0f, 400.0f, 400.0f});
    OpacityGroup* layer = stage.Root().Add<OpacityGroup>("Layer");
    layer->Stretch();
    Picture* dimmer = layer->Add<Picture>("Dimmer");
    dimmer->Stretch();
    dimmer->SetCatchesTouches(true);

    // A dimmer that catches touches covers the button
    EXPECT_EQ(stage.HitTest({100.0f, 100.0f}), dimmer);
    // Its group letting touches through uncovers it, whatever the alpha
    layer->SetBlocksTouches(false);
    EXPECT_EQ(stage.HitTest({100.0f, 100.0f}), below);
    layer->SetBlocksTouches(true);
    layer->SetVisible(false);
    EXPECT_EQ(stage.HitTest({100.0f, 100.0f}), below);
    below->SetVisible(false);
    EXPECT_EQ(stage.HitTest({100.0f, 100.0f}), nullptr);
}

TEST(HitTest, ContentScrolledOutOfAStripCannotBeTapped)
{
    // Given a 400-wide strip over 1000 units of content, with a button at content x 700..800
    Stage stage;
    ScrollStrip* strip = UiTest::AddAt<ScrollStrip>(stage.Root(), "Strip", {100.0f, 100.0f, 400.0f, 100.0f});
    strip->SetContentWidth(1000.0f);
    Button* item = UiTest::AddAt<Button>(strip->Content(), "Item", {700.0f, 0.0f, 100.0f, 100.0f});

    // At the left end the item lies beyond the viewport: the strip takes the tap where it would be
    EXPECT_EQ(stage.HitTest({650.0f, 150.0f}), nullptr);
    EXPECT_EQ(stage.HitTest({450.0f, 150.0f}), strip);
    // Scrolled to the right end, the content moved 600 units left: the item shows at 100..200 of the strip
    strip->SetHorizontalPosition(1.0f);
    EXPECT_EQ(stage.HitTest({250.0f, 150.0f}), item);
    EXPECT_EQ(stage.HitTest({150.0f, 150.0f}), strip);
}
