/*
 * Checks the easing curves on their own, then tweens that use them to drive node properties. Each
 * tween is started on a Tweens object and moves only when Advance is called, which takes the
 * absolute time and not a step since the last call; the clock starts at 0. The later tests pin
 * down when a tween ends: at its target, when killed, or when an owner is destroyed, and whether
 * its completion callback then runs.
 */
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollStrip.h"
#include "platform/ui/Stage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Platform;
using namespace Platform::UI;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne)
{
    for (const Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                            Ease::OutCubic, Ease::InOutCubic, Ease::InExpo, Ease::OutExpo, Ease::InOutExpo,
                            Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBack, Ease::OutBack})
    {
        // The start is checked more loosely than the end: an exponential ease-in of the form
        // 2^(10(t-1)) gives 2^-10, about 0.00098, at t = 0 and not an exact zero.
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-3f) << static_cast<int>(ease);
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << static_cast<int>(ease);
    }
}

TEST(Ease, CurvesHaveTheirShapes)
{
    struct Case
    {
        Ease Curve;
        float T;
        float Expected;
    };
    // The values follow from the usual formulas: out-quad at 0.5 is 1 - 0.5^2 = 0.75, out-cubic is
    // 1 - 0.5^3 = 0.875, and out-expo at 0.1 is 1 - 2^-1 = 0.5.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},  {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.5f, 0.5f}, {Ease::OutCubic, 0.5f, 0.875f}, {Ease::OutExpo, 0.1f, 0.5f},
        {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutBack, 0.7f, 1.0802f},
    };
    for (const Case& each : cases)
    {
        EXPECT_NEAR(Evaluate(each.Curve, each.T), each.Expected, 1e-3f) << static_cast<int>(each.Curve);
    }
    // Out-back overshoots before it settles
    float highest = 0.0f;
    for (int step = 0; step <= 100; ++step)
    {
        highest = std::max(highest, Evaluate(Ease::OutBack, static_cast<float>(step) / 100.0f));
    }
    EXPECT_GT(highest, 1.05f);
}

namespace
{
// Member order matters: group is created from stage, so stage must be declared first. Being
// declared later, tweens is destroyed before the stage and its nodes.
struct Tweening : ::testing::Test
{
    Stage stage;
    Tweens tweens;
    OpacityGroup* group = stage.Root().Add<OpacityGroup>("Group");
};
} // namespace

TEST_F(Tweening, DefaultOutQuadReachesItsValuesOnTime)
{
    // Given a fade from 1 to 0 over 0.4 s started at t = 0
    group->SetAlpha(1.0f);
    int completions = 0;
    tweens.Fade(*group, 0.0f, 0.4).OnComplete([&] { ++completions; });

    // Half way in time the out-quad curve has done three quarters of the change
    tweens.Advance(0.2);
    EXPECT_NEAR(group->Alpha(), 0.25f, 1e-4f);
    EXPECT_EQ(completions, 0);

    // At 0.4 s it is exactly at its end and has completed once
    tweens.Advance(0.4);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(completions, 1);
    tweens.Advance(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.HasActive());
}

TEST_F(Tweening, EveryKindOfTweenEndsOnItsTarget)
{
    Picture* bar = group->Add<Picture>("Bar");
    Label* label = group->Add<Label>("Label");
    ScrollStrip* strip = group->Add<ScrollStrip>("Strip");
    bar->SetFill(FillMethod::Horizontal);
    bar->SetFillAmount(0.0f);
    // No duration exceeds 0.75 s, so the single Advance to 0.75 brings all of these to their ends,
    // whatever their curves.
    tweens.AnchorMove(*bar, {10.0f, -108.0f}, 0.75).SetEase(Ease::OutExpo);
    tweens.Scale(*bar, 0.67f, 0.04);
    tweens.Size(*bar, {300.0f, 40.0f}, 0.24);
    tweens.Fill(*bar, 0.667f, 0.4);
    tweens.Tint(*bar, Color::Hex(0xFFE7A0), 0.3);
    tweens.Fade(*label, 0.3f, 0.24);
    tweens.Tint(*label, Color::Hex(0xD9534F), 0.24).SetEase(Ease::Linear);
    tweens.Scroll(*strip, 0.5f, 0.4).SetEase(Ease::OutExpo);
    tweens.Move(*label, {960.0f, 540.0f}, 0.5);

    tweens.Advance(0.75);

    EXPECT_EQ(bar->AnchoredPosition(), (Vec2{10.0f, -108.0f}));
    EXPECT_EQ(bar->Scale(), (Vec2{0.67f, 0.67f}));
    EXPECT_EQ(bar->Size(), (Vec2{300.0f, 40.0f}));
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.667f);
    EXPECT_EQ(bar->GetColor(), Color::Hex(0xFFE7A0));
    EXPECT_EQ(label->GetColor(), Color::Hex(0xD9534F)); // the later tint also ends with its alpha
    EXPECT_FLOAT_EQ(strip->HorizontalPosition(), 0.5f);
    // Move aims at a world position, unlike AnchorMove, so the result is read back in world
    // coordinates and compared with a tolerance.
    EXPECT_NEAR(label->WorldPosition().X, 960.0f, 1e-3f);
    EXPECT_NEAR(label->WorldPosition().Y, 540.0f, 1e-3f);
}

TEST_F(Tweening, RotationTakesTheShorterWayAndEndsOnTheGivenAngle)
{
    // A seat's speech bubble turning from 180 to -90 goes through 225, not through 45
    group->SetRotation(180.0f);
    tweens.Rotate(*group, -90.0f, 0.3).SetEase(Ease::Linear);
    tweens.Advance(0.15);
    // From 180 to -90 is -270 degrees, or +90 the shorter way; half of that gives 180 + 45 = 225.
    EXPECT_NEAR(group->Rotation(), 225.0f, 1e-3f);
    tweens.Advance(0.3);
    // The end is the angle as given, not the equivalent 270 that the turn arrives at.
    EXPECT_FLOAT_EQ(group->Rotation(), -90.0f);
}

TEST_F(Tweening, KillStopsOrCompletes)
{
    int completions = 0;
    TweenHandle stopped = tweens.AnchorMoveX(*group, 100.0f, 1.0).SetEase(Ease::Linear);
    stopped.OnComplete([&] { ++completions; });
    tweens.Advance(0.5);
    stopped.Kill();
    tweens.Advance(2.0);
    // Linear and killed at half time, the move stays at 50 of 100; a plain Kill neither jumps to
    // the end nor calls back.
    EXPECT_NEAR(group->AnchoredPosition().X, 50.0f, 1e-3f);
    EXPECT_EQ(completions, 0);

    tweens.AnchorMoveY(*group, 70.0f, 1.0).OnComplete([&] { ++completions; });
    tweens.Kill(*group, TweenKill::Complete);
    // Killing with Complete sets the target and runs the callback inside Kill, with no Advance
    // needed.
    EXPECT_FLOAT_EQ(group->AnchoredPosition().Y, 70.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, ZeroDurationSetsTheValueAtOnceAndCompletesOnTheNextAdvance)
{
    int completions = 0;
    tweens.AnchorMoveX(*group, -1200.0f, 0.0).OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(group->AnchoredPosition().X, -1200.0f);
    // OnComplete is attached after AnchorMoveX has returned, so completing inside that call would
    // come too early for the callback. Waiting for the next Advance, even one to the same time,
    // lets it run.
    EXPECT_EQ(completions, 0);
    tweens.Advance(0.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, CompletionCallbacksChainStepsThatStartFromTheFrameTime)
{
    // Fly, then settle: the second tween starts when the first ends, on the frame of its end
    std::vector<double> ends;
    tweens.AnchorMoveX(*group, 100.0f, 0.4)
        .OnComplete(
            [&]
            {
                // The pushed numbers are fixed labels that show which step ended and in what
                // order; they are not measured times.
                ends.push_back(0.4);
                tweens.AnchorMoveX(*group, 0.0f, 0.3)
                    .SetEase(Ease::Linear)
                    .OnComplete([&] { ends.push_back(0.7); });
            });
    tweens.Advance(0.4);
    EXPECT_FLOAT_EQ(group->AnchoredPosition().X, 100.0f);
    tweens.Advance(0.55);
    // The second tween began at 0.4, so at 0.55 it is 0.15 s into its 0.3 s and halfway from 100
    // to 0.
    EXPECT_NEAR(group->AnchoredPosition().X, 50.0f, 1e-3f);
    tweens.Advance(0.7);
    EXPECT_EQ(ends, (std::vector<double>{0.4, 0.7}));
}

TEST_F(Tweening, PunchShakesSidewaysWithinItsStrengthAndReturnsHome)
{
    // The nickname field's shake: 20 units to the right, 1.2 s, elasticity 1
    group->SetAnchoredPosition({300.0f, 80.0f});
    PunchSettings punch;
    punch.Strength = {20.0f, 0.0f};
    punch.Duration = 1.2;
    punch.Vibrato = 25.0f;
    punch.Elasticity = 1.0f;
    int completions = 0;
    tweens.Punch(*group, punch).OnComplete([&] { ++completions; });

    float rightmost = 300.0f, leftmost = 300.0f;
    // 1.2 s is 72 frames at 60 per second, so the loop stops one frame short of the end and the
    // final Advance checks the exact return.
    for (int frame = 1; frame < 72; ++frame)
    {
        tweens.Advance(frame / 60.0);
        rightmost = std::max(rightmost, group->AnchoredPosition().X);
        leftmost = std::min(leftmost, group->AnchoredPosition().X);
        EXPECT_FLOAT_EQ(group->AnchoredPosition().Y, 80.0f);
    }
    EXPECT_GT(rightmost, 310.0f);
    EXPECT_LE(rightmost, 320.0f);
    EXPECT_LT(leftmost, 290.0f); // elasticity 1 swings back past the start
    tweens.Advance(1.2);
    EXPECT_EQ(group->AnchoredPosition(), (Vec2{300.0f, 80.0f}));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, AValueTweenDiesWithItsOwner)
{
    auto owner = std::make_unique<Lifetime>();
    std::vector<float> seen;
    tweens.Value(*owner, 0.0f, 100.0f, 1.0, [&](float value) { seen.push_back(value); })
        .SetEase(Ease::Linear);
    tweens.Advance(0.5);
    owner.reset();
    tweens.Advance(1.0);
    // The one value came from the Advance to 0.5: nothing is reported at the start or after the
    // owner is gone. ASSERT stops the test here, as seen[0] must exist below.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 50.0f, 1e-3f);
    EXPECT_FALSE(tweens.HasActive());
}

TEST_F(Tweening, AnExtraOwnerEndsTheTweenBeforeItsCallbackRuns)
{
    // A controller waiting for a view's fade is gone before the fade ends
    auto controller = std::make_unique<Lifetime>();
    bool called = false;
    // SetOwner ties the fade to a second lifetime; the group is still alive, yet losing the
    // controller is enough to silence the callback.
    tweens.Fade(*group, 0.0f, 0.4).SetOwner(*controller).OnComplete([&] { called = true; });
    controller.reset();
    tweens.Advance(0.4);
    EXPECT_FALSE(called);
}
