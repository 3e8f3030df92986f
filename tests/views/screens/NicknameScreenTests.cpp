#include "views/screens/ScreensTestSupport.h"

#include "localization/ILocalizationProvider.h"
#include "localization/LocalizationKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollStrip.h"
#include "platform/ui/TextInput.h"
#include "platform/window/Vibrator.h"
#include "views/screens/Avatar.h"
#include "views/screens/NicknameScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using State = Views::ScreenManager::ScreenState;
using Views::Screens::NicknameScreen;

namespace
{
// Counts the vibrations asked for instead of shaking a device.
class RecordingVibrator final : public Platform::Vibrator
{
public:
    void Vibrate(double, float) override { ++count; }

    // Never reset, so it holds the total for the whole test.
    int count = 0;
};

// The nickname screen, real, reached from the loading screen's stand-in.
class NicknameScreenView : public ::testing::Test, public ScreensTest::ScreensTestBed
{
protected:
    NicknameScreenView()
    {
        RegisterRealViews();
        // Must be set before a transition builds the screen from this context.
        scene.context.Vibration = &vibrator;
    }

    NicknameScreen& Open()
    {
        AddLoadingScreen();
        screens->LoadingToNicknameTransition();
        // The screen takes taps about 0.8 s after it starts to show, 0.4 s of fade and 0.4 s of
        // waiting, so a shorter step would lose the first taps.
        scene.Step(0.9);
        sounds.clear();
        return *Current<NicknameScreen>(State::Nickname);
    }

    Platform::UI::Node& Widget(const std::string& path) const
    {
        return WidgetOf(*screens->Screen(State::Nickname), "_card/" + path);
    }
    // The tap gives the input the focus; the text is sent to the stage, which hands it to the
    // focused field.
    void TypeIntoNickname(const std::string& text)
    {
        scene.Tap(Widget("_nicknameFrame/_nicknameInput"));
        scene.stage.TextEntered(text);
    }

    RecordingVibrator vibrator;
};
} // namespace

TEST_F(NicknameScreenView, TypingAFifteenthCharacterLeavesTheFirstFourteen)
{
    NicknameScreen& screen = Open();

    // This text has 15 characters but 16 bytes, since "ç" takes two in UTF-8, so a limit counted
    // in bytes would cut it one letter too early.
    TypeIntoNickname("Marie-Françoise");

    EXPECT_EQ(screen.NicknameInput().Text(), "Marie-François");
}

TEST_F(NicknameScreenView, ConfirmingAnEmptyNicknameTurnsThePlaceholderRedAndShakesTheField)
{
    NicknameScreen& screen = Open();
    Platform::UI::Node& field = Widget("_nicknameFrame");
    // Position and colour are read before the tap, as both change as soon as the nickname is
    // refused.
    const Platform::Vec2 rest = field.AnchoredPosition();
    const Platform::Color normal = screen.NicknameInput().PlaceholderColor();

    scene.Tap(Widget("_confirmButton"));

    // Then the device vibrates once, the field swings sideways only, up to 20 units, for 1.2 s,
    // the placeholder is red, and the user stays
    EXPECT_EQ(vibrator.count, 1);
    float widest = 0.0f;
    double lastAway = 0.0;
    // Samples the field frame by frame for 1.3 s, a little longer than the shake, so the last
    // samples should find it at rest again.
    for (double elapsed = 0.0; elapsed < 1.3; elapsed += ViewTest::ViewTestScene::FrameSeconds)
    {
        const float away = std::abs(field.AnchoredPosition().X - rest.X);
        widest = std::max(widest, away);
        // The small tolerance keeps rounding near the rest position from counting as movement.
        if (away > 0.01f)
        {
            lastAway = elapsed;
        }
        EXPECT_FLOAT_EQ(field.AnchoredPosition().Y, rest.Y);
        scene.Frame();
    }
    // Frames may miss the exact peak of the swing, so the lower bound is 15 and not 20.
    EXPECT_GT(widest, 15.0f);
    EXPECT_LE(widest, 20.0f);
    // Movement after 1.0 s together with the exact rest position below, after 1.3 s, brackets the
    // length of the shake.
    EXPECT_GT(lastAway, 1.0) << "the shake lasts 1.2 s";
    EXPECT_NE(screen.NicknameInput().PlaceholderColor(), normal);
    EXPECT_EQ(screen.NicknameFieldState(), NicknameScreen::FieldState::Refused);
    EXPECT_FLOAT_EQ(field.AnchoredPosition().X, rest.X);
    EXPECT_EQ(screens->CurrentScreenState(), State::Nickname);
    EXPECT_TRUE(player.Username().empty());
    EXPECT_EQ(sounds, std::vector<std::string>{});

    // And any change makes the placeholder plain again
    TypeIntoNickname("Z");
    // Typing and then resetting leaves the text empty, as it was when refused; the placeholder is
    // in view again and must have its normal colour.
    scene.Tap(Widget("_nicknameFrame/_resetButton"));
    EXPECT_EQ(screen.NicknameInput().Text(), "");
    EXPECT_EQ(screen.NicknameInput().PlaceholderColor(), normal);
    EXPECT_EQ(screen.NicknameFieldState(), NicknameScreen::FieldState::Normal);
}

TEST_F(NicknameScreenView, ConfirmingANicknameStoresItAndTheChosenAvatarAndLeavesOnce)
{
    EXPECT_TRUE(Open().IsFirstTime());
    TypeIntoNickname("Zoé");
    scene.Tap(Widget("_rightButton"));
    // The second tap follows with no time between, so the arrow has to answer while the strip is
    // still moving: from avatar 0 to 2.
    scene.Tap(Widget("_rightButton"));

    scene.Tap(Widget("_confirmButton"));
    scene.Tap(Widget("_confirmButton"));
    scene.Step(0.5);

    EXPECT_EQ(player.Username(), "Zoé");
    EXPECT_EQ(player.AvatarIndex(), 2);
    EXPECT_EQ(screens->CurrentScreenState(), State::Lobby);
    EXPECT_EQ(CountOf("button2"), 1u) << "the screen takes no second tap on its way out";
    EXPECT_EQ(CurrentPopupName(), "FirstTimePopup");
    EXPECT_EQ(vibrator.count, 0);
}

// The screen fades in over 0.4 s, waits for the fade to end, then waits as long again before it
// takes taps; its hide likewise ends 0.8 s after it began.
TEST_F(NicknameScreenView, ShowAndHideWaitForTheFadeAndThenAsLongAgain)
{
    AddLoadingScreen();
    screens->LoadingToNicknameTransition();
    // Open is not used because it steps past the very waits that are measured here.
    auto& screen = *Current<NicknameScreen>(State::Nickname);
    // At 0.5 s the fade is over but the second wait still runs; the next step reaches 0.85 s, just
    // past the 0.8 s limit. The hide below is sampled at the same two moments.
    scene.Step(0.5);
    EXPECT_FALSE(scene.IsTappable(Widget("_leftButton")) || scene.IsTappable(Widget("_rightButton")))
        << "taps are taken before the wait after the fade";
    scene.Step(0.35);
    EXPECT_TRUE(scene.IsTappable(Widget("_rightButton")));

    bool hidden = false;
    screen.Hide(nullptr, [&] { hidden = true; });
    scene.Step(0.5);
    EXPECT_FALSE(hidden);
    scene.Step(0.35);
    EXPECT_TRUE(hidden);
}

TEST_F(NicknameScreenView, TheArrowsHideAtTheEndsAndTheStripFollowsTheChosenAvatar)
{
    NicknameScreen& screen = Open();
    auto& strip = dynamic_cast<Platform::UI::ScrollStrip&>(Widget("_avatarStrip"));
    EXPECT_FALSE(Widget("_leftButton").IsVisible());
    EXPECT_TRUE(Widget("_rightButton").IsVisible());
    // The chosen avatar's button is switched off, so it cannot be chosen again; the choice moves
    // this from one avatar to the next.
    EXPECT_FALSE(screen.Avatars()[0]->Button().IsInteractable());

    scene.Tap(Widget("_rightButton"));
    scene.Step(0.45);

    EXPECT_EQ(screen.AvatarIndex(), 1);
    EXPECT_TRUE(Widget("_leftButton").IsVisible());
    // Fourteen avatars lie 13 steps apart over the range 0 to 1, so the strip rests at 1/13, about
    // 0.077, for avatar 1.
    EXPECT_NEAR(strip.HorizontalPosition(), 1.0f / 13.0f, 1e-4f);
    EXPECT_EQ(sounds, std::vector<std::string>{"swipeSounds"});
    EXPECT_TRUE(screen.Avatars()[0]->Button().IsInteractable());
    EXPECT_FALSE(screen.Avatars()[1]->Button().IsInteractable());

    // The last avatar, tapped once the strip shows it
    strip.SetHorizontalPosition(1.0f);
    Views::Screens::Avatar& last = *screen.Avatars()[13];
    ASSERT_TRUE(scene.IsTappable(last.Button()));
    scene.Tap(last.Button());
    scene.Tap(last.Button());
    scene.Step(0.45);

    EXPECT_EQ(screen.AvatarIndex(), 13);
    EXPECT_FALSE(Widget("_rightButton").IsVisible());
    EXPECT_TRUE(last.IsSelected());
    EXPECT_EQ(sounds, (std::vector<std::string>{"swipeSounds", "button3"}))
        << "a chosen avatar is not tapped again";
}

TEST_F(NicknameScreenView, AKnownUserSeesTheirNicknameAndAvatarAndTheBackKeyCancels)
{
    // Stored before Open, since the screen reads the nickname and avatar when it opens.
    player.SetUsername("Zoé");
    player.SetAvatarIndex(6);
    NicknameScreen& screen = Open();

    EXPECT_EQ(screen.NicknameInput().Text(), "Zoé");
    EXPECT_EQ(screen.AvatarIndex(), 6);
    EXPECT_TRUE(Widget("_cancelButton").IsVisible());
    EXPECT_FALSE(screen.IsFirstTime());

    scene.PressBack();
    scene.Step(0.5);

    EXPECT_EQ(screens->CurrentScreenState(), State::Lobby);
    // The back key goes through the same handling as the cancel button, so its sound is heard
    // once.
    EXPECT_EQ(CountOf("button2"), 1u);
    EXPECT_EQ(player.Username(), "Zoé");
}

TEST_F(NicknameScreenView, ASecondInitialisationBindsNoButtonTwice)
{
    // Given a known user's screen, de-initialised and initialised again
    player.SetUsername("Zoé");
    player.SetAvatarIndex(6);
    NicknameScreen& screen = Open();
    // De-initialising must unbind the buttons. With a handler bound twice, one tap on the left
    // arrow would go from avatar 6 to 4 and play two swipes.
    screen.DeInitialize();
    screen.Initialize(nullptr);

    // When the left button and then cancel are tapped
    scene.Tap(Widget("_leftButton"));
    EXPECT_EQ(screen.AvatarIndex(), 5) << "one step to the left";
    scene.Tap(Widget("_cancelButton"));
    scene.Step(0.5);

    // Then each tap was answered once
    EXPECT_EQ(CountOf("swipeSounds"), 1u);
    EXPECT_EQ(CountOf("button2"), 1u);
    EXPECT_EQ(screens->CurrentScreenState(), State::Lobby);
    EXPECT_EQ(player.Username(), "Zoé");
}

TEST_F(NicknameScreenView, AFirstTimeUserCannotCancelNorLeaveWithTheBackKey)
{
    Open();

    EXPECT_FALSE(Widget("_cancelButton").IsVisible());
    scene.PressBack();
    scene.Step(0.5);

    EXPECT_EQ(screens->CurrentScreenState(), State::Nickname);
}

namespace
{
// The game's texts, from a table that lacks the nickname field's placeholder.
class NoPlaceholderText final : public Localization::ILocalizationProvider
{
public:
    // Keeps a reference and does not own the wrapped texts, which must outlive it.
    explicit NoPlaceholderText(Localization::ILocalizationProvider& texts) : _texts(texts) {}

    const Common::IReadOnlyReactiveProperty<Localization::LocalizationLanguage>& Language() const override
    {
        return _texts.Language();
    }
    std::string GetLocalizedTextByKey(const std::string& key) const override
    {
        // One key fails with an exception; the others are forwarded, so the rest of the screen
        // still gets its texts.
        if (key == Localization::Keys::NicknamePlaceholder)
        {
            throw std::invalid_argument("No Localization by key " + key + " for English language.");
        }
        return _texts.GetLocalizedTextByKey(key);
    }
    void GetLocalizedSpriteByKey(const std::string& key, OnSpriteLoaded onSpriteLoaded) override
    {
        _texts.GetLocalizedSpriteByKey(key, std::move(onSpriteLoaded));
    }
    void SetLocalizationLanguage(Localization::LocalizationLanguage language) override
    {
        _texts.SetLocalizationLanguage(language);
    }

private:
    Localization::ILocalizationProvider& _texts;
};
} // namespace

TEST_F(NicknameScreenView, AMissingPlaceholderTextLeavesTheFieldEmptyAndTheScreenWhole)
{
    // Given a known user and texts without the field's placeholder
    player.SetUsername("Marie");
    NoPlaceholderText texts(*scene.localization);
    Views::ViewContext context{scene.loop, scene.templates, scene.sprites, texts, scene.lifecycle, nullptr};
    // Added straight to the layer, because the registered template would build the screen from the
    // scene's own context, with the full texts.
    auto* screen = screensLayer->Add<NicknameScreen>(
        context, std::make_unique<Views::Screens::NicknameScreenController>(AppServices()));

    // When the screen opens
    EXPECT_NO_THROW(screen->Initialize(nullptr));
    scene.Step(0.1);

    // Then it is all there: the avatars, the stored nickname, and no placeholder
    EXPECT_EQ(screen->Avatars().size(), 14u);
    EXPECT_FALSE(screen->IsFirstTime());
    EXPECT_EQ(screen->NicknameInput().Text(), "Marie");
    EXPECT_EQ(screen->NicknameInput().Placeholder(), "");

    // The screen goes before the texts it reads
    screen->Destroy();
    // Destroyed nodes are freed here and not left to a later frame, because the context and texts
    // are locals that end with this test.
    scene.stage.FreeDestroyedNodes();
}
