/*
 * Works the popups through their widgets, as a user would: a test opens a popup on the bed, taps
 * widgets found by field name, steps the scene so that fades and page moves can finish, and checks
 * the widgets, the popup queue and the recorded effects. Taps made without a step in between reach
 * a popup that has been answered but is still there, which is how double taps are tested. The last
 * two tests go through the languages and measure whether the texts fit their boxes.
 */
#include "views/popups/PopupTestBed.h"

#include "localization/LocalizationLanguage.h"
#include "platform/ui/Label.h"
#include "views/widgets/AnimatedToggle.h"
#include "views/widgets/LocalizedParagraphs.h"
#include "views/widgets/SettingsButton.h"

#include <gtest/gtest.h>

using namespace Views::Popups;
using PopupTest::PopupTestBed;
using PopupTest::WebsocketEvents;
using ScreenState = Views::ScreenManager::ScreenState;
using Views::Widgets::SettingsButton;

namespace
{
// Looks widgets up again on each call. A wrong name or type makes the bed's Widget throw, which
// fails the test at that point.
class PopupViews : public ::testing::Test
{
protected:
    // Taps a widget of a popup by field name.
    void Tap(const Platform::UI::Node& popup, const std::string& name)
    {
        // Looked up as a plain node, so a tap works on any kind of widget.
        bed.scene.Tap(PopupTestBed::Widget<Platform::UI::Node>(popup, name));
    }
    std::string Text(const Platform::UI::Node& popup, const std::string& name)
    {
        return PopupTestBed::Widget<Platform::UI::Label>(popup, name).Text();
    }
    SettingsButton& Switch(const Platform::UI::Node& popup, const std::string& name)
    {
        return PopupTestBed::Widget<SettingsButton>(popup, name);
    }
    // The pages lie side by side on a strip that slides left, so page n, counted from 0, is in
    // view at minus n page widths.
    float StripX(const Platform::UI::Node& popup, const std::string& strip)
    {
        return PopupTestBed::Widget<Platform::UI::Node>(popup, strip).AnchoredPosition().X;
    }
    // Measured on the first rules page and used for the declarations strip too.
    float PageWidth(const Platform::UI::Node& popup)
    {
        return PopupTestBed::Widget<Platform::UI::Node>(popup, "_rulesPanels[0]").SizeDelta().X;
    }

    // Owns the scene and the popups, so references returned by Open stay usable only while their
    // popup is on screen.
    PopupTestBed bed;
};
} // namespace

TEST_F(PopupViews, DoubleTappingNoOnTheContinuePopupSendsOneLeave)
{
    // Given a resumed game with the continue popup
    bed.GoToGameplay();
    auto& popup = bed.Open<ContinueGamePopup>();

    // When "no" is tapped twice in a row
    Tap(popup, "_noButton");
    // No time passes between the taps, so the popup is still present and has to refuse the second
    // one itself.
    Tap(popup, "_noButton");
    bed.scene.Step(0.5);

    // Then the server heard one Leave, the popup is gone and the lobby is on
    EXPECT_EQ(bed.network.SentCount(WebsocketEvents::Leave), 1);
    EXPECT_EQ(bed.Find<ContinueGamePopup>(), nullptr);
    EXPECT_EQ(bed.screens->CurrentScreenState(), ScreenState::Lobby);
    // The controller clicks on an answer, so a single sound shows that the second tap did not get
    // through to it.
    EXPECT_EQ(bed.Count("button2"), 1);
}

TEST_F(PopupViews, TheFirstAnswerSwitchesOffEveryButtonOfTheContinuePopup)
{
    bed.GoToGameplay();
    auto& popup = bed.Open<ContinueGamePopup>();

    Tap(popup, "_continueButton");

    for (const char* name : {"_continueButton", "_noButton", "_closeButton"})
    {
        // Checked before any step, so the buttons must be off from the moment of the tap and not
        // just once the popup has faded.
        EXPECT_FALSE(PopupTestBed::Widget(popup, name).IsInteractable()) << name;
    }
    bed.scene.Step(0.5);
    EXPECT_TRUE(bed.network.Sent.empty());
    EXPECT_EQ(bed.screens->CurrentScreenState(), ScreenState::Gameplay);
    // The popup has left the queue as well as the screen, so later popups are not held up.
    EXPECT_TRUE(bed.popups->IsQueueEmpty());
}

TEST_F(PopupViews, TheGameIsPausedWhileTheLeavePopupIsOpen)
{
    // Given the leave popup open over a game
    bed.GoToGameplay();
    auto& popup = bed.Open<LeaveGamePopup>();
    EXPECT_TRUE(bed.player.GetIsPaused());

    // When the user stays
    Tap(popup, "_noButton");
    // The answer does not end the pause. It lasts until the popup has faded out and its controller
    // is released.
    EXPECT_TRUE(bed.player.GetIsPaused());
    bed.scene.Step(0.5);

    // Then the popup has gone and so has the pause, and nothing was sent
    EXPECT_EQ(bed.Find<LeaveGamePopup>(), nullptr);
    EXPECT_FALSE(bed.player.GetIsPaused());
    EXPECT_TRUE(bed.network.Sent.empty());
}

TEST_F(PopupViews, DoubleTappingYesOnTheLeavePopupLeavesOnce)
{
    bed.GoToGameplay();
    auto& popup = bed.Open<LeaveGamePopup>();

    Tap(popup, "_yesButton");
    // The second tap is on a different button, so switching off just the tapped one would not be
    // enough.
    Tap(popup, "_closeButton");
    bed.scene.Step(0.5);

    EXPECT_EQ(bed.network.SentCount(WebsocketEvents::Leave), 1);
    EXPECT_EQ(bed.screens->CurrentScreenState(), ScreenState::Lobby);
    // The pause goes with the popup here too, so it does not follow the user into the lobby.
    EXPECT_FALSE(bed.player.GetIsPaused());
}

TEST_F(PopupViews, ContinuingAfterAPauseIsSilentAndClearsThePause)
{
    bed.GoToGameplay();
    // Set by hand, since here the pause comes before the popup.
    bed.player.SetIsPaused(true);
    auto& popup = bed.Open<GamePausedPopup>();

    Tap(popup, "_yesButton");
    // On this popup "yes" continues and "no" leaves, so a second tap that got through would send
    // Leave and change the screen.
    Tap(popup, "_noButton");
    bed.scene.Step(0.5);

    EXPECT_FALSE(bed.player.GetIsPaused());
    EXPECT_TRUE(bed.network.Sent.empty());
    EXPECT_TRUE(bed.sounds.empty());
    EXPECT_EQ(bed.screens->CurrentScreenState(), ScreenState::Gameplay);
}

TEST_F(PopupViews, DoubleTappingYesOnTheExitPopupQuitsOnce)
{
    auto& popup = bed.Open<ExitGamePopup>();

    Tap(popup, "_yesButton");
    Tap(popup, "_yesButton");
    Tap(popup, "_noButton");

    // Counted without a step, because the quit is asked for at the tap and not after the fade.
    EXPECT_EQ(bed.quits, 1);
    EXPECT_EQ(bed.Count("button2"), 1);
}

TEST_F(PopupViews, TheExitPopupsCloseButtonOnlyCloses)
{
    auto& popup = bed.Open<ExitGamePopup>();

    // In this popup the button named "_exitButton" closes it. In the settings the same name opens
    // the exit question.
    Tap(popup, "_exitButton");
    bed.scene.Step(0.5);

    EXPECT_EQ(bed.quits, 0);
    EXPECT_EQ(bed.Find<ExitGamePopup>(), nullptr);
    // The dimming behind the popup has to go with it, or the screen would stay dark.
    EXPECT_FALSE(bed.popups->Dim().Value());
}

TEST_F(PopupViews, ShowRulesOnTheFirstTimePopupOpensTheRulesOnceItHasGone)
{
    // Given the welcome in the lobby
    bed.GoToLobby();
    auto& popup = bed.Open<FirstTimePopup>();

    // When show-rules is tapped twice
    Tap(popup, "_showRulesButton");
    Tap(popup, "_showRulesButton");
    // Long enough for the welcome to fade out and for the rules to follow it.
    bed.scene.Step(0.5);

    // Then the welcome has gone and one rules popup is shown
    EXPECT_EQ(bed.Find<FirstTimePopup>(), nullptr);
    ASSERT_NE(bed.Find<RulesPopup>(), nullptr);
    // The rules are the current popup and nothing waits behind them, so the double tap queued no
    // second copy.
    EXPECT_EQ(bed.popups->Current(), bed.Find<RulesPopup>());
    EXPECT_EQ(bed.popups->QueuedCount(), 0u);
    EXPECT_EQ(bed.sounds, std::vector<std::string>{}) << "the welcome and the rules open silently";
}

TEST_F(PopupViews, TheFirstTimePopupsOtherButtonsSilentlyCloseIt)
{
    bed.GoToLobby();
    for (const char* button : {"_cancelRulesButton", "_exitButton"})
    {
        auto& popup = bed.Open<FirstTimePopup>();
        // Cleared after opening, so the check below covers the tap and the closing alone.
        bed.sounds.clear();

        Tap(popup, button);
        bed.scene.Step(0.5);

        EXPECT_EQ(bed.Find<FirstTimePopup>(), nullptr) << button;
        // Also needed for the next round of the loop, whose popup would otherwise have to wait
        // behind this one.
        EXPECT_TRUE(bed.popups->IsQueueEmpty()) << button;
        EXPECT_EQ(bed.sounds, std::vector<std::string>{}) << button;
    }
}

TEST_F(PopupViews, RulesOpenedInTheLobbyStartOnTheFirstRulesPage)
{
    bed.GoToLobby();
    auto& popup = bed.Open<RulesPopup>();

    EXPECT_EQ(Text(popup, "_pagesText"), "1 of 8");
    EXPECT_TRUE(PopupTestBed::Widget<Platform::UI::Node>(popup, "_rulesContainer").IsVisible());
    EXPECT_FALSE(PopupTestBed::Widget<Platform::UI::Node>(popup, "_declarationsContainer").IsVisible());
    EXPECT_FALSE(PopupTestBed::Widget(popup, "_backButton").IsVisible());
    // Asks whether a tap would really land on the button, which is more than being visible.
    EXPECT_TRUE(bed.scene.IsTappable(PopupTestBed::Widget(popup, "_nextButton")));
    // First page, so the strip has not moved.
    EXPECT_FLOAT_EQ(StripX(popup, "_rulesContainer"), 0.0f);
}

TEST_F(PopupViews, RulesOpenedDuringAGameStartOnTheLastDeclarationsPage)
{
    bed.GoToGameplay();
    auto& popup = bed.Open<RulesPopup>();

    // During a game the popup opens on the other tab and at its far end, unlike in the lobby.
    EXPECT_EQ(Text(popup, "_pagesText"), "5 of 5");
    EXPECT_TRUE(PopupTestBed::Widget<Platform::UI::Node>(popup, "_declarationsContainer").IsVisible());
    EXPECT_FALSE(PopupTestBed::Widget<Platform::UI::Node>(popup, "_rulesContainer").IsVisible());
    // Page 5 has number 4, so the strip stands four page widths to the left.
    EXPECT_FLOAT_EQ(StripX(popup, "_declarationsContainer"), -4.0f * PageWidth(popup));
    EXPECT_FALSE(PopupTestBed::Widget(popup, "_nextButton").IsVisible());
    EXPECT_TRUE(PopupTestBed::Widget(popup, "_backButton").IsVisible());
}

TEST_F(PopupViews, TappingNextTwiceQuicklyTurnsOnePage)
{
    // Given the rules on their first page
    bed.GoToLobby();
    auto& popup = bed.Open<RulesPopup>();

    // When next is tapped twice within the move
    Tap(popup, "_nextButton");
    // The first move is still running, so this tap must neither turn a page nor be kept for later.
    Tap(popup, "_nextButton");
    bed.scene.Step(RulesPopup::MoveDuration);

    // Then the strip moved by one page width, and the counter says page 2
    EXPECT_EQ(Text(popup, "_pagesText"), "2 of 8");
    // One width and not two: the strip is at page number 1.
    EXPECT_FLOAT_EQ(StripX(popup, "_rulesContainer"), -PageWidth(popup));
    EXPECT_EQ(bed.Count("swipeSounds"), 1);

    // And once it has arrived, back returns to the first page
    Tap(popup, "_backButton");
    // The wait matches the move's own duration, so a change to that constant does not upset the
    // test.
    bed.scene.Step(RulesPopup::MoveDuration);
    EXPECT_EQ(Text(popup, "_pagesText"), "1 of 8");
    EXPECT_FLOAT_EQ(StripX(popup, "_rulesContainer"), 0.0f);
}

TEST_F(PopupViews, TheDeclarationsTabShowsItsFirstPageAndTakesTheEnabledColour)
{
    // Given the rules on their second page
    bed.GoToLobby();
    auto& popup = bed.Open<RulesPopup>();
    auto& rulesImage = PopupTestBed::Widget<Platform::UI::Picture>(popup, "_rulesImage");
    auto& declarationsImage = PopupTestBed::Widget<Platform::UI::Picture>(popup, "_declarationsImage");
    // The colours are read from the open popup, not written here, so restyling the tabs does not
    // break the test.
    const Platform::Color enabled = rulesImage.GetColor();
    const Platform::Color disabled = declarationsImage.GetColor();
    // With equal colours the swap checked at the end would pass without anything having changed.
    ASSERT_NE(enabled, disabled);
    Tap(popup, "_nextButton");
    bed.scene.Step(RulesPopup::MoveDuration);

    // When the declarations tab is tapped
    Tap(popup, "_declarationsButton");

    // Then its first page shows, and the tabs have swapped colours
    EXPECT_EQ(Text(popup, "_pagesText"), "1 of 5");
    // The rules strip was on its second page, but the declarations start at 0. No step follows the
    // tap, so the change of tab is immediate.
    EXPECT_FLOAT_EQ(StripX(popup, "_declarationsContainer"), 0.0f);
    EXPECT_EQ(declarationsImage.GetColor(), enabled);
    EXPECT_EQ(rulesImage.GetColor(), disabled);
    // The earlier page turn does not count here, because it plays "swipeSounds".
    EXPECT_EQ(bed.Count("button2"), 1);
}

TEST_F(PopupViews, TheSettingsShowTheStoredStateWithoutASound)
{
    // Given music off and declarations on
    bed.preferences.SetFloat(Services::SoundManager::MusicVolumeKey, 0.0);
    // Both settings are stored before the popup opens, as it takes its switches from what is
    // stored then.
    bed.player.SetIsGameWithDeclarations(true);

    // When the settings open
    auto& popup = bed.Open<SettingsPopup>();

    // Then the switches show it, and nothing was heard
    EXPECT_FALSE(Switch(popup, "_musicButton").IsClicked());
    // The switch's state and the toggle drawn inside it are separate, so both are checked.
    EXPECT_FALSE(Switch(popup, "_musicButton").Toggle().IsOn());
    EXPECT_TRUE(Switch(popup, "_soundButton").IsClicked());
    EXPECT_TRUE(Switch(popup, "_declarationButton").IsClicked());
    EXPECT_EQ(Text(popup, "_languageText"), "English");
    // Setting the switches to the stored state must not count as a tap, which would click.
    EXPECT_TRUE(bed.sounds.empty());
}

TEST_F(PopupViews, TappingTheMusicSwitchClicksAndTurnsTheMusicBackOn)
{
    bed.preferences.SetFloat(Services::SoundManager::MusicVolumeKey, 0.0);
    auto& popup = bed.Open<SettingsPopup>();

    Tap(popup, "_musicButton");

    // From a stored 0.0 the tap returns to the fixed "on" level.
    EXPECT_DOUBLE_EQ(bed.sound.BgMusicVolume(), Services::SoundManager::MusicOnLevel);
    EXPECT_TRUE(Switch(popup, "_musicButton").IsClicked());
    EXPECT_EQ(bed.sounds, std::vector<std::string>{"button3"});
}

TEST_F(PopupViews, TappingTheDeclarationsSwitchStoresItsNewState)
{
    auto& popup = bed.Open<SettingsPopup>();
    // Starts off, so the two taps below go on and then off again.
    ASSERT_FALSE(Switch(popup, "_declarationButton").IsClicked());

    Tap(popup, "_declarationButton");
    EXPECT_TRUE(bed.player.IsGameWithDeclarations());
    // The stored setting and the visible switch must change together.
    EXPECT_TRUE(Switch(popup, "_declarationButton").IsClicked());

    Tap(popup, "_declarationButton");
    EXPECT_FALSE(bed.player.IsGameWithDeclarations());
    EXPECT_EQ(bed.sounds, std::vector<std::string>{}) << "unlike music and sound, the switch is silent";
}

TEST_F(PopupViews, TheLanguageChooserGoesRoundAndRelabelsTheSettings)
{
    // Given the settings in Spanish
    bed.player.SetAppLanguage(3);
    // The stored number and the language in use are set separately, and both have to say Spanish
    // before the popup opens.
    bed.scene.localization->SetLocalizationLanguage(Localization::LocalizationLanguage::Spain);
    auto& popup = bed.Open<SettingsPopup>();
    EXPECT_EQ(Text(popup, "_languageText"), "Spanish");
    EXPECT_EQ(Text(popup, "_title"), "Ajustes");

    // When next is tapped
    Tap(popup, "_nextLanguageButton");
    // Lets the labels take up the new texts before they are read.
    bed.scene.Step(0.1);

    // Then English is shown, in use and stored, and the texts follow
    EXPECT_EQ(Text(popup, "_languageText"), "English");
    // Next from the last language, 3, goes round to 0.
    EXPECT_EQ(bed.player.AppLanguage(), 0);
    EXPECT_EQ(Text(popup, "_title"), "Settings");

    // And previous from English comes to Spanish
    Tap(popup, "_previousLanguageButton");
    EXPECT_EQ(Text(popup, "_languageText"), "Spanish");
    // One click for each of the two arrows tapped.
    EXPECT_EQ(bed.Count("button3"), 2);
}

TEST_F(PopupViews, TheInformationTooltipGrowsAndShrinksWithItsTapArea)
{
    auto& popup = bed.Open<SettingsPopup>();
    // Lies over the whole popup while the tooltip is open and catches the taps that miss the
    // tooltip.
    auto& area = PopupTestBed::Widget(popup, "_clickableArea");
    auto& infoClose = PopupTestBed::Widget(popup, "_infoCloseButton");

    // When the information button is tapped
    Tap(popup, "_infoButton");
    bed.scene.Step(0.4);

    // Then the tooltip is at full size and a tap anywhere lands on the area
    EXPECT_TRUE(popup.IsTooltipShown());
    EXPECT_FLOAT_EQ(area.Scale().X, 1.0f);
    // The tooltip itself is two levels above its close button, and its scale is what grows and
    // shrinks.
    EXPECT_FLOAT_EQ(infoClose.Parent()->Parent()->Scale().X, 1.0f);
    EXPECT_TRUE(bed.scene.IsTappable(infoClose));
    // The area now covers the popup's own close button, so the popup cannot be closed by a tap
    // meant for the tooltip.
    EXPECT_FALSE(bed.scene.IsTappable(PopupTestBed::Widget(popup, "_closeButton")));

    // When the area is tapped beside the tooltip
    const Platform::Vec2 corner{80.0f, 80.0f};
    // Makes sure that this point is on the area and not on the tooltip, or the tap would test
    // something else.
    ASSERT_EQ(bed.scene.stage.HitTest(corner), &area);
    bed.scene.stage.PointerDown(corner);
    bed.scene.stage.PointerUp(corner);
    bed.scene.Step(0.2);
    // After 0.2 seconds the area is still at full size: it shrinks after the tooltip, so taps stay
    // blocked while the tooltip is closing.
    EXPECT_FLOAT_EQ(area.Scale().X, 1.0f);
    // With the 0.2 seconds above this makes half a second, enough for both to shrink one after the
    // other.
    bed.scene.Step(0.3);

    // Then the tooltip has shrunk, then the area, and the popup's buttons take taps again
    EXPECT_FALSE(popup.IsTooltipShown());
    EXPECT_FLOAT_EQ(infoClose.Parent()->Parent()->Scale().X, 0.0f);
    // At scale 0 the area catches no more taps, which the next check confirms on the close button.
    EXPECT_FLOAT_EQ(area.Scale().X, 0.0f);
    EXPECT_TRUE(bed.scene.IsTappable(PopupTestBed::Widget(popup, "_closeButton")));
}

TEST_F(PopupViews, TheTooltipsCloseButtonClosesIt)
{
    auto& popup = bed.Open<SettingsPopup>();
    Tap(popup, "_infoButton");
    bed.scene.Step(0.4);

    Tap(popup, "_infoCloseButton");
    // Leaves ample time for the tooltip and then the area to shrink.
    bed.scene.Step(0.9);

    EXPECT_FALSE(popup.IsTooltipShown());
    EXPECT_FLOAT_EQ(PopupTestBed::Widget(popup, "_clickableArea").Scale().X, 0.0f);
}

TEST_F(PopupViews, TheSettingsRulesButtonClosesThemAndOpensTheRules)
{
    bed.GoToLobby();
    auto& popup = bed.Open<SettingsPopup>();

    Tap(popup, "_rulesButton");
    // Must be ignored, as the rules button has already answered. Otherwise the exit question would
    // open as well.
    Tap(popup, "_exitButton");
    // Covers two animations in a row: the settings going and the next popup coming.
    bed.scene.Step(0.9);

    EXPECT_EQ(bed.Find<SettingsPopup>(), nullptr);
    ASSERT_NE(bed.Find<RulesPopup>(), nullptr);
    // Confirms that the second tap was dropped and its popup is not waiting in the queue either.
    EXPECT_EQ(bed.Find<ExitGamePopup>(), nullptr);
    EXPECT_EQ(bed.Count("button2"), 1);
}

TEST_F(PopupViews, TheSettingsExitButtonOpensTheExitQuestion)
{
    auto& popup = bed.Open<SettingsPopup>();

    Tap(popup, "_exitButton");
    // The exit question comes after the settings have closed, so one half-second fade would not be
    // enough.
    bed.scene.Step(0.9);

    EXPECT_EQ(bed.Find<SettingsPopup>(), nullptr);
    EXPECT_NE(bed.Find<ExitGamePopup>(), nullptr);
}

TEST_F(PopupViews, TheSettingsCloseButtonClicksAndCloses)
{
    auto& popup = bed.Open<SettingsPopup>();

    Tap(popup, "_closeButton");
    bed.scene.Step(0.5);

    EXPECT_TRUE(bed.popups->IsQueueEmpty());
    // Closing the settings clicks with "button3", while their rules button plays "button2".
    EXPECT_EQ(bed.sounds, std::vector<std::string>{"button3"});
}

TEST_F(PopupViews, TheBackKeyClosesTheLeavePopupAndItsPause)
{
    bed.GoToGameplay();
    bed.Open<LeaveGamePopup>();

    // Takes the same way out as the popup's "no": the pause ends and no Leave is sent.
    bed.scene.PressBack();
    bed.scene.Step(0.5);

    EXPECT_EQ(bed.Find<LeaveGamePopup>(), nullptr);
    EXPECT_FALSE(bed.player.GetIsPaused());
    EXPECT_TRUE(bed.network.Sent.empty());
}

TEST_F(PopupViews, EveryRulesPageFitsItsBoxAtFullSizeInEveryLanguage)
{
    // Opened once and kept open, so the pages have to follow each change of language while on
    // show.
    auto& popup = bed.Open<RulesPopup>();
    for (const auto language : Localization::AllLocalizationLanguages)
    {
        bed.scene.localization->SetLocalizationLanguage(language);
        bed.scene.Step(0.05);
        int pages = 0;
        for (const char* strip : {"_rulesContainer", "_declarationsContainer"})
        {
            const auto& container = PopupTestBed::Widget<Platform::UI::Node>(popup, strip);
            for (const auto& page : container.Children())
            {
                // Every page has a "_text" of its own, so the lookup starts from the page and not
                // from the popup.
                auto& text = PopupTestBed::Widget<Views::Widgets::LocalizedParagraphs>(*page, "_text");
                ++pages;
                const std::string where =
                    std::string(Localization::LocalizationLanguageName(language)) + " " + page->Name();
                // An empty page would pass both checks below, so missing texts are caught here.
                EXPECT_FALSE(text.Paragraphs().empty()) << where;
                // Text that was made smaller would fit its box as well, so the size has to be
                // checked apart from the height.
                EXPECT_FALSE(text.IsShrunk()) << where;
                EXPECT_LE(text.ContentHeight(), text.Size().Y) << where;
            }
        }
        // 8 rules pages and 5 declarations pages. A loop that missed some or found none would
        // otherwise pass unnoticed.
        EXPECT_EQ(pages, 13);
    }
}

namespace
{
// Every label with a text under the node that would not fit its box at its full size.
void CollectOverflows(const Platform::UI::Node& node, Platform::Fonts& fonts,
                      std::vector<std::string>& overflows)
{
    // A label without text has nothing to overflow and is left out.
    if (const auto* label = dynamic_cast<const Platform::UI::Label*>(&node); label && !label->Text().empty())
    {
        const Platform::Vec2 box = label->Size();
        const bool wraps = label->Style().Wrap == Platform::TextWrap::Wrap;
        // A wrapping label is measured at its box's width, so text that is too long shows up as
        // extra height. The others show it as extra width.
        const Platform::Vec2 wanted = label->PreferredSize(fonts, wraps ? box.X : 0.0f);
        // Half a unit is allowed for rounding: in a box 100 wide, 100.5 passes and 100.6 is
        // reported.
        if (wanted.X > box.X + 0.5f || wanted.Y > box.Y + 0.5f)
        {
            overflows.push_back(label->Name() + " \"" + label->Text() + "\"");
        }
    }
    // Goes down the whole tree with the same list, so one call on a popup gathers the overflows of
    // all its labels.
    for (const auto& child : node.Children())
    {
        CollectOverflows(*child, fonts, overflows);
    }
}
} // namespace

TEST_F(PopupViews, EveryTextOfEveryPopupFitsItsBoxInEveryLanguage)
{
    // Closes the popup when done, so the reference passed in must not be used afterwards.
    const auto check = [this](Views::BasePopup& popup)
    {
        for (const auto language : Localization::AllLocalizationLanguages)
        {
            bed.scene.localization->SetLocalizationLanguage(language);
            // One frame lets the labels take the new language before they are measured.
            bed.scene.Frame();
            std::vector<std::string> overflows;
            CollectOverflows(popup, bed.scene.fonts, overflows);
            // Expects instead of asserting, so a single run reports the overflows of every popup
            // and language.
            EXPECT_TRUE(overflows.empty())
                << popup.Name() << " in " << Localization::LocalizationLanguageName(language) << ": "
                << ::testing::PrintToString(overflows);
        }
        bed.popups->HidePopup();
        // The popup must be gone before the next one is opened, since that one would otherwise
        // wait in the queue.
        bed.scene.Step(0.5);
    };
    // The popups open one after another on the same bed, each after the previous check has closed
    // its own.
    check(bed.Open<ContinueGamePopup>());
    check(bed.Open<LeaveGamePopup>());
    check(bed.Open<GamePausedPopup>());
    check(bed.Open<ExitGamePopup>());
    check(bed.Open<FirstTimePopup>());
    check(bed.Open<SettingsPopup>());
    check(bed.Open<RulesPopup>());
}
