#include "platform/graphics/Fonts.h"
#include "platform/ui/Button.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/ScrollStrip.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace Platform::UI;

namespace
{
struct Tapping : ::testing::Test
{
    Stage stage;
    Button* button = UiTest::AddAt<Button>(stage.Root(), "_yesButton", {100.0f, 100.0f, 200.0f, 80.0f});
    int clicks = 0;

    void SetUp() override
    {
        button->OnClick([this] { ++clicks; });
    }
    void Tap(Vec2 at)
    {
        stage.PointerDown(at);
        stage.PointerUp(at);
    }
};
} // namespace

TEST_F(Tapping, APressAndReleaseOnTheButtonClicksIt)
{
    Tap({200.0f, 140.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Tapping, SlidingOffBeforeReleaseCancelsTheTap)
{
    stage.PointerDown({200.0f, 140.0f});
    EXPECT_EQ(button->State(), ButtonState::Pressed);
    stage.PointerMove({500.0f, 140.0f});
    EXPECT_EQ(button->State(), ButtonState::Normal);
    stage.PointerUp({500.0f, 140.0f});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Tapping, ADisabledButtonOrGroupSwallowsTheTap)
{
    button->SetInteractable(false);
    Tap({200.0f, 140.0f});
    EXPECT_EQ(button->State(), ButtonState::Disabled);
    EXPECT_EQ(clicks, 0);

    // A button inside a group that switched interaction off does nothing either
    button->SetInteractable(true);
    OpacityGroup* group = stage.Root().Add<OpacityGroup>("Popup");
    group->Stretch();
    button->SetParent(*group);
    group->SetInteractable(false);
    Tap({200.0f, 140.0f});
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Tap({200.0f, 140.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Tapping, ADisableDuringThePressCancelsTheClick)
{
    // The first tap of a popup disables its buttons: a second, slower tap must not go through
    stage.PointerDown({200.0f, 140.0f});
    button->SetInteractable(false);
    stage.PointerUp({200.0f, 140.0f});
    EXPECT_EQ(clicks, 0);
}

TEST(StageDrag, DraggingAStripScrollsItAndDoesNotTapTheItemUnderTheFinger)
{
    // Given a 400-wide strip over 1200 units of avatars
    Stage stage;
    ScrollStrip* strip = UiTest::AddAt<ScrollStrip>(stage.Root(), "Strip", {0.0f, 0.0f, 400.0f, 100.0f});
    strip->SetContentWidth(1200.0f);
    Button* avatar = UiTest::AddAt<Button>(strip->Content(), "Avatar", {100.0f, 0.0f, 100.0f, 100.0f});
    int clicks = 0;
    avatar->OnClick([&] { ++clicks; });

    // A small wobble is still a tap
    stage.PointerDown({150.0f, 50.0f});
    stage.PointerMove({155.0f, 52.0f});
    stage.PointerUp({155.0f, 52.0f});
    EXPECT_EQ(clicks, 1);

    // When the finger presses on the avatar and moves 200 units to the left
    stage.PointerDown({150.0f, 50.0f});
    stage.PointerMove({100.0f, 50.0f});
    stage.PointerMove({-50.0f, 50.0f});
    stage.PointerUp({-50.0f, 50.0f});

    // Then the content followed the finger (200 of its 800 units of range) and nothing was tapped
    EXPECT_NEAR(strip->HorizontalPosition(), 0.25f, 1e-4f);
    EXPECT_EQ(clicks, 1);
}

TEST(StageTextInput, TappingFocusesTypingEditsAndTappingElsewhereBlurs)
{
    Stage stage;
    TextInput* input =
        UiTest::AddAt<TextInput>(stage.Root(), "_nicknameInput", {100.0f, 100.0f, 600.0f, 90.0f});
    std::vector<std::string> changes;
    input->OnChanged([&](const std::string& text) { changes.push_back(text); });

    // Typing before focus goes nowhere
    stage.TextEntered("x");
    EXPECT_EQ(input->Text(), "");

    stage.PointerDown({300.0f, 140.0f});
    stage.PointerUp({300.0f, 140.0f});
    ASSERT_TRUE(input->IsFocused());
    stage.TextEntered("Zoé");
    stage.KeyDown(SDLK_BACKSPACE, 0); // removes the two-byte é whole
    stage.TextEntered("e!");
    stage.KeyDown(SDLK_LEFT, 0);
    stage.KeyDown(SDLK_DELETE, 0);
    EXPECT_EQ(input->Text(), "Zoe");
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoé", "Zo", "Zoe!", "Zoe"}));

    stage.PointerDown({1500.0f, 900.0f});
    stage.PointerUp({1500.0f, 900.0f});
    EXPECT_FALSE(input->IsFocused());
    EXPECT_EQ(stage.FocusedInput(), nullptr);
}

TEST(StageTextInput, AChangeHandlerCanCutTheText)
{
    // The nickname rule: more than 14 characters are cut to the first 14
    Stage stage;
    TextInput* input = UiTest::AddAt<TextInput>(stage.Root(), "Input", {0.0f, 0.0f, 600.0f, 90.0f});
    input->OnChanged(
        [input](const std::string& text)
        {
            if (text.size() > 14)
            {
                input->SetText(text.substr(0, 14));
            }
        });
    input->Focus();
    stage.TextEntered("abcdefghijklmn");
    stage.TextEntered("o");
    EXPECT_EQ(input->Text(), "abcdefghijklmn");
    EXPECT_EQ(input->CaretPosition(), 14u);
}

TEST(StageTextInput, ReturnSubmitsAndClosesTheKeyboard)
{
    Stage stage;
    TextInput* input = UiTest::AddAt<TextInput>(stage.Root(), "Input", {0.0f, 0.0f, 600.0f, 90.0f});
    std::string submitted;
    input->Own(input->Submitted.Subscribe([&](const std::string& text) { submitted = text; }));
    input->Focus();
    stage.TextEntered("Marie");
    stage.KeyDown(SDLK_RETURN, 0);
    EXPECT_EQ(submitted, "Marie");
    EXPECT_FALSE(input->IsFocused());
}
