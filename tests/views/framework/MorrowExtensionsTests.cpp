/*
 * Checks the view helpers for the hand's fan, for labels that follow a stream or count up, and for
 * delayed calls. The fan functions are pure and are compared with worked values. The others need a
 * scene whose clock the test moves by hand with Step and Frame, and they are also checked after
 * the subscription has ended or the node that owns the wait is gone.
 */
#include "views/framework/MorrowExtensions.h"
#include "views/framework/ViewTestScene.h"

#include "common/ReactiveProperty.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using namespace Views;
using Platform::Vec2;

TEST(HandFan, AnglesFollowTheHandFormula)
{
    struct Case
    {
        int count;
        float angle;
        // Holds one angle for each card, as the loop indexes it up to count.
        std::vector<float> expected;
    };
    // The angle is ((count - 1) / 2 - index) * step. For card 0 of 8 at 7 degrees that is 3.5 * 7
    // = 24.5, and an odd hand has its middle card at 0.
    const std::vector<Case> cases = {
        {1, 7.0f, {0.0f}},
        {2, 7.0f, {3.5f, -3.5f}},
        {3, 7.0f, {7.0f, 0.0f, -7.0f}},
        {5, 6.0f, {12.0f, 6.0f, 0.0f, -6.0f, -12.0f}},
        {8, 7.0f, {24.5f, 17.5f, 10.5f, 3.5f, -3.5f, -10.5f, -17.5f, -24.5f}},
    };
    for (const auto& fan : cases)
    {
        for (int index = 0; index < fan.count; ++index)
        {
            EXPECT_FLOAT_EQ(MorrowExtensions::FanAngle(index, fan.count, fan.angle), fan.expected[index])
                << fan.count << " cards, card " << index;
        }
    }
}

TEST(HandFan, CardZeroEndsAtTheLeftLeaningLeftAndTheFanIsSymmetric)
{
    // Y grows downwards, so the pivot lies 1240 below the resting place, and that distance is the
    // radius on which the cards turn.
    const Vec2 pivot{960.0f, 2200.0f};
    const Vec2 rest{960.0f, 960.0f};

    const auto first = MorrowExtensions::Fan(0, 8, 7.0f, pivot, rest);
    const auto last = MorrowExtensions::Fan(7, 8, 7.0f, pivot, rest);
    const auto middle = MorrowExtensions::Fan(1, 3, 7.0f, pivot, rest);

    EXPECT_LT(first.Position.X, 960.0f);
    // The sign is the reverse of FanAngle's, which gives this card +24.5.
    EXPECT_LT(first.Rotation, 0.0f) << "the node turns anticlockwise";
    EXPECT_NEAR(first.Position.X - 960.0f, -(last.Position.X - 960.0f), 1e-3f);
    EXPECT_NEAR(first.Position.Y, last.Position.Y, 1e-3f);
    EXPECT_GT(first.Position.Y, rest.Y) << "the fan curves down at its ends";
    EXPECT_NEAR((first.Position - pivot).Length(), (rest - pivot).Length(), 1e-2f);
    EXPECT_EQ(middle.Position, rest);
    EXPECT_FLOAT_EQ(middle.Rotation, 0.0f);
}

TEST(MorrowExtensions, ALabelFollowsItsStreamUntilTheSubscriptionEnds)
{
    ViewTest::ViewTestScene scene;
    auto* label = scene.stage.Root().Add<Platform::UI::Label>("_username");
    Common::ReactiveProperty<std::string> name("Player");

    // Subscribing delivers the current value at once, so the label reads Player before anything
    // changes.
    auto subscription = MorrowExtensions::SubscribeTo(*label, name);
    EXPECT_EQ(label->Text(), "Player");
    name.SetValue("Camille");
    EXPECT_EQ(label->Text(), "Camille");

    subscription.Dispose();
    name.SetValue("Louis");
    EXPECT_EQ(label->Text(), "Camille");

    // This subscription is still open when the label is destroyed. The last SetValue must not
    // reach the dead label; the test passes if the call simply returns.
    auto again = MorrowExtensions::SubscribeTo(*label, name);
    label->Destroy();
    name.SetValue("after the label is gone");
}

TEST(MorrowExtensions, ANumberCountsUpToItsEndValueOnTheLabel)
{
    ViewTest::ViewTestScene scene;
    auto* label = scene.stage.Root().Add<Platform::UI::Label>("_points");

    MorrowExtensions::AnimateNumber(scene.loop.GetTweens(), *label, 0, 162, 1.0);
    EXPECT_EQ(label->Text(), "0");
    // Only the bounds are checked halfway, which leaves the easing free. The two steps add up to
    // 1.1 s, past the end of the 1 s count, and the label must stop at exactly 162.
    scene.Step(0.5);
    const int halfway = std::stoi(label->Text());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 162);
    scene.Step(0.6);
    EXPECT_EQ(label->Text(), "162");
}

TEST(MorrowExtensions, WaitingFramesCountsWholeFramesAndDiesWithItsOwner)
{
    ViewTest::ViewTestScene scene;
    auto* owner = scene.stage.Root().Add<Platform::UI::Node>("Owner");
    int ran = 0;
    MorrowExtensions::WaitFrames(scene.loop.GetTimers(), owner->GetLifetime(), 3, [&] { ++ran; });
    scene.Frame();
    scene.Frame();
    EXPECT_EQ(ran, 0);
    scene.Frame();
    EXPECT_EQ(ran, 1);

    // The step of 0.5 s goes well past the 0.2 s wait, so the count stays at 1 only because the
    // owner's end cancelled the call.
    MorrowExtensions::WaitSeconds(scene.loop.GetTimers(), owner->GetLifetime(), 0.2, [&] { ++ran; });
    owner->Destroy();
    scene.Step(0.5);
    EXPECT_EQ(ran, 1);
}
