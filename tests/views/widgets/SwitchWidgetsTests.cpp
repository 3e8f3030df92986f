#include "views/framework/ViewTestScene.h"

#include "localization/LocalizationKeys.h"
#include "localization/widgets/LocalizedText.h"
#include "platform/ui/Picture.h"
#include "views/widgets/AnimatedToggle.h"
#include "views/widgets/LongToggle.h"
#include "views/widgets/SettingsButton.h"
#include "views/widgets/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

using Views::Widgets::AnimatedToggle;
using Views::Widgets::LongToggle;
using Views::Widgets::SettingsButton;

namespace
{
SettingsButton::Look MusicLook()
{
    SettingsButton::Look look;
    look.TextKey = Localization::Keys::SettingsMusic;
    return look;
}
} // namespace

TEST(AnimatedToggle, ATapTurnsItOffRaisesTheNewValueAndSlidesTheKnobsLeft)
{
    // Given a switch that is on
    ViewTest::ViewTestScene scene;
    std::vector<bool> values;
    auto* toggle = scene.stage.Root().Add<AnimatedToggle>("_toggle", scene.sprites, scene.loop.GetTweens());
    auto subscription = toggle->OnValueChange.Subscribe([&values](bool value) { values.push_back(value); });
    ASSERT_TRUE(toggle->IsOn());

    // When it is tapped and the transition is over
    scene.Tap(toggle->Button());
    scene.Step(AnimatedToggle::TransitionDuration);

    // Then it is off, said so once, and its knobs rest on the left with the grey one showing
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(values, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(toggle->GreenKnob().AnchoredPosition().X, -AnimatedToggle::KnobTravel);
    EXPECT_FLOAT_EQ(toggle->GreyKnob().AnchoredPosition().X, -AnimatedToggle::KnobTravel);
    EXPECT_FLOAT_EQ(toggle->GreenKnob().GetColor().A, 0.0f);
    EXPECT_FLOAT_EQ(toggle->GreyKnob().GetColor().A, 1.0f);
}

TEST(AnimatedToggle, CheckForcesItOnWithTheAnimationWithoutRaisingAChange)
{
    // Given a switch that was tapped off
    ViewTest::ViewTestScene scene;
    int changes = 0;
    auto* toggle = scene.stage.Root().Add<AnimatedToggle>("_toggle", scene.sprites, scene.loop.GetTweens());
    auto subscription = toggle->OnValueChange.Subscribe([&changes](bool) { ++changes; });
    scene.Tap(toggle->Button());
    scene.Step(0.5);

    // When the owner checks it
    toggle->Check();
    scene.Step(AnimatedToggle::TransitionDuration / 2);

    // Then it slides back over the transition, and only the tap was raised
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_GT(toggle->GreenKnob().AnchoredPosition().X, -AnimatedToggle::KnobTravel);
    EXPECT_LT(toggle->GreenKnob().AnchoredPosition().X, AnimatedToggle::KnobTravel);
    scene.Step(AnimatedToggle::TransitionDuration);
    EXPECT_FLOAT_EQ(toggle->GreenKnob().AnchoredPosition().X, AnimatedToggle::KnobTravel);
    EXPECT_FLOAT_EQ(toggle->GreenKnob().GetColor().A, 1.0f);
    EXPECT_EQ(changes, 1);
}

TEST(SettingsButton, ClickHandlersSeeTheStateFromBeforeTheTap)
{
    // Given a switch that is on, with a handler bound to its button
    ViewTest::ViewTestScene scene;
    std::vector<bool> seen;
    auto* button = scene.stage.Root().Add<SettingsButton>("_musicButton", scene.context, MusicLook());
    button->Button().OnClick([&] { seen.push_back(button->IsClicked()); });

    // When it is tapped twice
    scene.Tap(button->Button());
    scene.Tap(button->Button());

    // Then the handler read on, then off; the switch followed each tap
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(button->IsClicked());
    EXPECT_TRUE(button->Toggle().IsOn());
}

TEST(SettingsButton, TurningOffFadesTheCaptionAndBackgroundToTheirMutedLook)
{
    // Given a switch that is on
    ViewTest::ViewTestScene scene;
    const SettingsButton::Look look = MusicLook();
    auto* button = scene.stage.Root().Add<SettingsButton>("_musicButton", scene.context, look);
    EXPECT_FLOAT_EQ(button->Background().GetColor().A, SettingsButton::BackgroundOnOpacity);

    // When it is tapped off and the fade is over
    scene.Tap(button->Button());
    scene.Step(SettingsButton::TransitionDuration);

    // Then the toggle is off and the caption and background are muted
    EXPECT_FALSE(button->Toggle().IsOn());
    EXPECT_EQ(button->Text()->GetColor(), look.TextDisabledColor);
    EXPECT_FLOAT_EQ(button->Background().GetColor().A, SettingsButton::BackgroundOffOpacity);
}

TEST(SettingsButton, SetButtonStateFlipsOnlyWhenDifferentAndRunsNoHandler)
{
    // Given a switch that is on, with a handler bound to its button
    ViewTest::ViewTestScene scene;
    int clicks = 0;
    auto* button = scene.stage.Root().Add<SettingsButton>("_soundButton", scene.context, MusicLook());
    button->Button().OnClick([&clicks] { ++clicks; });

    // When its state is set to on, then to off
    button->SetButtonState(true);
    EXPECT_TRUE(button->IsClicked());
    button->SetButtonState(false);
    scene.Step(SettingsButton::TransitionDuration);

    // Then it turned off with its animation, and no click handler ran
    EXPECT_FALSE(button->IsClicked());
    EXPECT_FALSE(button->Toggle().IsOn());
    EXPECT_FLOAT_EQ(button->Toggle().GreenKnob().AnchoredPosition().X, -AnimatedToggle::KnobTravel);
    EXPECT_EQ(clicks, 0);
}

TEST(SettingsButton, WithoutABackgroundPictureTheBackgroundTakesTheOffColour)
{
    // Given a switch whose background is coloured rather than faded
    ViewTest::ViewTestScene scene;
    SettingsButton::Look look = MusicLook();
    look.IsBackgroundExist = false;
    auto* button = scene.stage.Root().Add<SettingsButton>("_musicButton", scene.context, look);
    EXPECT_EQ(button->Background().GetColor(), look.BackgroundEnabledColor);

    // When it is turned off
    button->SetButtonState(false);
    scene.Step(SettingsButton::TransitionDuration);

    // Then the background has the off colour
    EXPECT_EQ(button->Background().GetColor(), look.BackgroundDisabledColor);
}

TEST(LongToggle, AChosenOptionCannotBeUnchosenByTappingItAgain)
{
    // Given an option that is not chosen
    ViewTest::ViewTestScene scene;
    const LongToggle::Colors colors;
    auto* option = scene.stage.Root().Add<LongToggle>("_option", colors);
    option->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 90.0f});
    EXPECT_EQ(option->Background().GetColor(), colors.Unactive);

    // When it is tapped twice
    scene.Tap(option->Toggle());
    scene.Tap(option->Toggle());

    // Then it is chosen, shows it, and the second tap did nothing
    EXPECT_TRUE(option->Toggle().IsOn());
    EXPECT_EQ(option->Background().GetColor(), colors.Active);
    EXPECT_FALSE(option->Toggle().IsInteractable());

    // And once another choice turns it off, it can be chosen again
    option->Toggle().SetIsOn(false);
    EXPECT_TRUE(option->Toggle().IsInteractable());
    EXPECT_EQ(option->Background().GetColor(), colors.Unactive);
}
