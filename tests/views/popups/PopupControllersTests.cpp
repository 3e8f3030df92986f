/*
 * Tests the popup controllers without their views: a test builds a controller over the bed's
 * services, calls it as a view would, and reads the effects the bed records, such as messages
 * sent, sounds, quits, the current screen and the stored preferences. Questions are answered with
 * the field name of the tapped button. The paused flag lives in the shared player service, so the
 * order of Initialize, Answer and DeInitialize matters. In the rules, a page move stays open until
 * FinishMove or a tab switch ends it.
 */
#include "views/popups/PopupTestBed.h"
#include "views/framework/TextsWithout.h"

#include "localization/ILocalizationProvider.h"
#include "localization/LocalizationError.h"
#include "localization/LocalizationLanguage.h"
#include "views/popups/ContinueGamePopupController.h"
#include "views/popups/ExitGamePopupController.h"
#include "views/popups/GamePausedPopupController.h"
#include "views/popups/Languages.h"
#include "views/popups/LeaveGamePopupController.h"
#include "views/popups/RulesPopupController.h"
#include "views/popups/SettingsPanelController.h"
#include "views/popups/SettingsPopupController.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Views::Popups;
using PopupTest::PopupTestBed;
using ScreenState = Views::ScreenManager::ScreenState;

namespace
{
// googletest builds a new fixture for each test, so every test starts with nothing sent, no sounds
// and its own preferences.
class PopupControllers : public ::testing::Test
{
protected:
    // The result is built directly in the caller's variable, so the controller need not be
    // copyable or movable.
    RulesPopupController MakeRules() { return RulesPopupController(bed.AppServices()); }
    SettingsPopupController MakeSettings() { return SettingsPopupController(bed.AppServices()); }

    // Controllers are locals of the test body and are destroyed before the bed whose services they
    // were given.
    PopupTestBed bed;
};
} // namespace

TEST_F(PopupControllers, RefusingToContinueSendsLeaveAndGoesToTheLobby)
{
    // Given a resumed game on the gameplay screen
    bed.GoToGameplay();
    ContinueGamePopupController controller(bed.AppServices());

    // When the user refuses to continue it
    controller.Answer("_noButton");

    // Then one Leave (kind 15) went to the server, with the button sound, and the lobby comes
    ASSERT_EQ(bed.network.Sent.size(), 1u);
    EXPECT_EQ(bed.network.Sent[0]->evnt, 15);
    // The whole list is compared, so an extra or a different sound fails the test too.
    EXPECT_EQ(bed.sounds, std::vector<std::string>{"button2"});
    // No time is stepped after the answer, so the screen state has to change within the call
    // itself.
    EXPECT_EQ(bed.screens->CurrentScreenState(), ScreenState::Lobby);
}

TEST_F(PopupControllers, ContinuingSendsNothingAndStaysInTheGame)
{
    bed.GoToGameplay();
    // Same start as the refusal above. Both answers play the same sound, so the message and the
    // screen are what tell them apart.
    ContinueGamePopupController controller(bed.AppServices());

    controller.Answer("_continueButton");

    EXPECT_TRUE(bed.network.Sent.empty());
    EXPECT_EQ(bed.sounds, std::vector<std::string>{"button2"});
    EXPECT_EQ(bed.screens->CurrentScreenState(), ScreenState::Gameplay);
}

TEST_F(PopupControllers, TheLeavePopupHoldsThePausedFlagWhileItExists)
{
    LeaveGamePopupController controller(bed.AppServices());

    // Initialize raises the flag, before any answer is given.
    controller.Initialize();
    EXPECT_TRUE(bed.player.GetIsPaused());

    controller.Answer("_noButton");
    // Staying in the game does not lift the pause by itself, because the popup still exists after
    // its answer.
    EXPECT_TRUE(bed.player.GetIsPaused());
    EXPECT_TRUE(bed.network.Sent.empty());

    // Lowering the flag belongs to DeInitialize, so whoever owns the controller must call it when
    // the popup goes.
    controller.DeInitialize();
    EXPECT_FALSE(bed.player.GetIsPaused());
}

TEST_F(PopupControllers, LeavingTheGameSendsLeaveAndGoesToTheLobby)
{
    bed.GoToGameplay();
    LeaveGamePopupController controller(bed.AppServices());

    // Here "_yesButton" means leave. Its effects match those of "_noButton" on the continue popup.
    controller.Answer("_yesButton");

    EXPECT_EQ(bed.network.SentCount(PopupTest::WebsocketEvents::Leave), 1);
    EXPECT_EQ(bed.sounds, std::vector<std::string>{"button2"});
    EXPECT_EQ(bed.screens->CurrentScreenState(), ScreenState::Lobby);
}

TEST_F(PopupControllers, ThePausedPopupClearsThePausedFlagWhenItGoesAndPlaysNoSound)
{
    // Given a game paused by the table
    bed.GoToGameplay();
    // Set by hand because in this case the pause comes before the popup.
    bed.player.SetIsPaused(true);
    GamePausedPopupController controller(bed.AppServices());
    controller.Initialize();

    // When the user leaves from it and it goes
    controller.Answer("_noButton");
    // Called after the answer, the order in which a view answers and then goes away.
    controller.DeInitialize();

    // Then Leave was sent, the lobby comes, the flag is down and nothing was heard
    EXPECT_EQ(bed.network.SentCount(PopupTest::WebsocketEvents::Leave), 1);
    EXPECT_EQ(bed.screens->CurrentScreenState(), ScreenState::Lobby);
    EXPECT_FALSE(bed.player.GetIsPaused());
    // Leave and continue popups play "button2" for the same answer; this one stays silent.
    EXPECT_TRUE(bed.sounds.empty());
}

TEST_F(PopupControllers, ExitQuitsTheApplicationOnlyOnYes)
{
    ExitGamePopupController controller(bed.AppServices());

    controller.Answer("_noButton");
    // Checked between the two answers, since a quit on "no" would be hidden in the final count.
    EXPECT_EQ(bed.quits, 0);
    controller.Answer("_yesButton");

    EXPECT_EQ(bed.quits, 1);
    // Both answers click but one quits. The controller does not ignore a second answer.
    EXPECT_EQ(bed.sounds, (std::vector<std::string>{"button2", "button2"}));
}

TEST_F(PopupControllers, AButtonTheQuestionDoesNotHaveIsAnErrorAndDoesNothing)
{
    bed.GoToGameplay();
    LeaveGamePopupController controller(bed.AppServices());

    // "_continueButton" belongs to another popup. The refusal has to come before any effect, which
    // is why message, sound and screen are all checked afterwards.
    EXPECT_THROW(controller.Answer("_continueButton"), std::invalid_argument);

    EXPECT_TRUE(bed.network.Sent.empty());
    EXPECT_TRUE(bed.sounds.empty());
    EXPECT_EQ(bed.screens->CurrentScreenState(), ScreenState::Gameplay);
}

TEST_F(PopupControllers, GoingToTheLobbyFromTheSettingsPanelSendsNothing)
{
    bed.GoToGameplay();
    SettingsPanelController controller(bed.AppServices());

    // Takes the user to the lobby as the leave popup does, but without the Leave message.
    controller.GoToLobby();

    EXPECT_TRUE(bed.network.Sent.empty());
    EXPECT_EQ(bed.screens->CurrentScreenState(), ScreenState::Lobby);
}

TEST_F(PopupControllers, TheRulesOpenOnTheRulesTabOnlyInTheLobby)
{
    // One controller is asked on both screens, so it has to look at the current screen on each
    // call and not remember the one it was made on.
    RulesPopupController rules = MakeRules();
    bed.GoToGameplay();
    EXPECT_FALSE(rules.IsOpenedInLobby());

    bed.screens->GameplayToLobbyTransition();
    bed.scene.Step(0.5);
    EXPECT_TRUE(rules.IsOpenedInLobby());
}

TEST_F(PopupControllers, TheRulesCounterShowsThePageTheWordAndTheCount)
{
    // Given the rules opened in French
    bed.scene.localization->SetLocalizationLanguage(Localization::LocalizationLanguage::French);
    // Made after the language was switched, so its counter takes the French word between the
    // numbers.
    RulesPopupController rules = MakeRules();
    rules.Initialize();
    EXPECT_EQ(rules.CounterText(), "1 sur 8");
    EXPECT_FALSE(rules.IsBackVisible());
    EXPECT_TRUE(rules.IsNextVisible());

    // When the declarations tab is chosen, then its last page
    rules.SwitchPanels(TipsPanels::Declarations);
    // The count belongs to the tab: 8 pages of rules, 5 of declarations. The new tab starts from
    // its own first page.
    EXPECT_EQ(rules.CounterText(), "1 sur 5");
    rules.ShowLastDeclarationsPage();

    // Then the counter and the buttons follow
    EXPECT_EQ(rules.CounterText(), "5 sur 5");
    EXPECT_TRUE(rules.IsBackVisible());
    // On the last page "next" goes and "back" stays, the reverse of the first page.
    EXPECT_FALSE(rules.IsNextVisible());
}

TEST_F(PopupControllers, ASecondPageMoveWhileOneRunsChangesNothing)
{
    // Given the rules on their first page
    RulesPopupController rules = MakeRules();
    rules.Initialize();

    // When next is asked twice before the first move has finished
    EXPECT_TRUE(rules.ChangePanel(MoveDirection::Next));
    // ChangePanel returns false while a move is open, whichever way the new one would go.
    EXPECT_FALSE(rules.ChangePanel(MoveDirection::Next));
    EXPECT_FALSE(rules.ChangePanel(MoveDirection::Back));

    // Then one page was turned, with one swipe
    EXPECT_EQ(rules.PanelNumber(), 1);
    // The page number counts from 0 and the text from 1, so number 1 reads "2 of 8".
    EXPECT_EQ(rules.CounterText(), "2 of 8");
    EXPECT_EQ(bed.Count("swipeSounds"), 1);

    // And once the move is over the next one goes
    rules.FinishMove();
    // Moves 1 back to 0, which shows that FinishMove reopened the way.
    EXPECT_TRUE(rules.ChangePanel(MoveDirection::Back));
    EXPECT_EQ(rules.PanelNumber(), 0);
}

TEST_F(PopupControllers, NoPageMovesPastEitherEndOfATab)
{
    RulesPopupController rules = MakeRules();
    rules.Initialize();
    // Page 0 is the lower end, and pages do not wrap round as languages do.
    EXPECT_FALSE(rules.ChangePanel(MoveDirection::Back));

    rules.ShowLastDeclarationsPage();
    EXPECT_FALSE(rules.ChangePanel(MoveDirection::Next));

    // Still the last of the five declarations pages, number 4.
    EXPECT_EQ(rules.PanelNumber(), 4);
    // A refused move starts nothing, so it needs no FinishMove and plays no swipe.
    EXPECT_FALSE(rules.IsMoveRunning());
    EXPECT_EQ(bed.Count("swipeSounds"), 0);
}

TEST_F(PopupControllers, SwitchingTabsPlaysTheTabSoundAndEndsAMoveUnderWay)
{
    RulesPopupController rules = MakeRules();
    rules.Initialize();
    // The move must really be under way, or the check that the switch ends it would be empty.
    ASSERT_TRUE(rules.ChangePanel(MoveDirection::Next));

    rules.SwitchPanels(TipsPanels::Declarations);

    EXPECT_EQ(rules.CurrentPanel(), TipsPanels::Declarations);
    EXPECT_EQ(rules.PanelNumber(), 0);
    // FinishMove was not called: the tab switch alone closed the move.
    EXPECT_FALSE(rules.IsMoveRunning());
    EXPECT_EQ(bed.Count("button2"), 1);
}

TEST(Languages, StepsGoRoundBothWays)
{
    struct Case
    {
        Languages from;
        MoveDirection direction;
        Languages to;
    };
    // The first two rows cross the ends of the list in both directions, and the other two take
    // ordinary steps inside it.
    const Case cases[] = {
        {Languages::English, MoveDirection::Back, Languages::Spanish},
        {Languages::Spanish, MoveDirection::Next, Languages::English},
        {Languages::English, MoveDirection::Next, Languages::French},
        {Languages::German, MoveDirection::Back, Languages::French},
    };
    for (const Case& c : cases)
    {
        const Languages to =
            c.direction == MoveDirection::Next ? NextLanguage(c.from) : PreviousLanguage(c.from);
        // Prints the starting language, because the loop goes on after a failure.
        EXPECT_EQ(to, c.to) << LanguagesName(c.from);
    }
}

TEST(Languages, TheLabelIsTheEnumeratorsName)
{
    EXPECT_EQ(LanguagesName(Languages::English), "English");
    EXPECT_EQ(LanguagesName(Languages::French), "French");
    EXPECT_EQ(LanguagesName(Languages::German), "German");
    EXPECT_EQ(LanguagesName(Languages::Spanish), "Spanish");
    // A number with no language behind it falls back to English.
    EXPECT_EQ(LanguagesFromNumber(7), Languages::English);
}

TEST_F(PopupControllers, ChangingTheLanguageSwitchesTheInterfaceAndStoresIt)
{
    // Given the interface in English
    SettingsPopupController settings = MakeSettings();
    ASSERT_EQ(settings.GetLanguage(), Languages::English);

    // When the previous language is chosen
    const Languages shown = settings.ChangeLanguage(Languages::English, MoveDirection::Back);

    // Then Spanish is in use, stored, and the click was heard
    EXPECT_EQ(shown, Languages::Spanish);
    // The popup and the localization have separate enumerations: Spanish in one is Spain in the
    // other.
    EXPECT_EQ(bed.scene.localization->Language().Value(), Localization::LocalizationLanguage::Spain);
    // The default of -1 would show up if the key had never been written.
    EXPECT_EQ(bed.preferences.GetInt(Services::PlayerService::LanguageKey, -1), 3);
    EXPECT_EQ(bed.sounds, std::vector<std::string>{"button3"});

    // And the next one after Spanish is English again
    EXPECT_EQ(settings.ChangeLanguage(shown, MoveDirection::Next), Languages::English);
    EXPECT_EQ(bed.player.AppLanguage(), 0);
}

TEST_F(PopupControllers, ALanguageWhoseTextsCannotBeHadKeepsTheLanguageInUse)
{
    // Given the interface in English and no French texts
    ViewTest::TextsWithout texts{"Localization(French)"};
    // Uses the bed's services but with a localization that has no French texts.
    SettingsPopupController settings(bed.AppServicesWith(texts.Controller()));

    // When the next language, French, is chosen
    Languages shown = Languages::English;
    // The failure must be dealt with inside ChangeLanguage, which then returns the language still
    // in use.
    ASSERT_NO_THROW(shown = settings.ChangeLanguage(Languages::English, MoveDirection::Next));

    // Then English stays in use, on the label and in the preferences
    EXPECT_EQ(shown, Languages::English);
    EXPECT_EQ(texts.Controller().Language().Value(), Localization::LocalizationLanguage::English);
    EXPECT_EQ(bed.player.AppLanguage(), 0);

    // And the other languages can still be chosen
    EXPECT_EQ(settings.ChangeLanguage(shown, MoveDirection::Back), Languages::Spanish);
    // Going back from English wraps to Spanish, number 3, so the failed attempt left nothing
    // blocked.
    EXPECT_EQ(bed.player.AppLanguage(), 3);
}

TEST_F(PopupControllers, TheSwitchesReadTheStoredSettings)
{
    // Stored before the controller is made. A level of 0.0 reads as off.
    bed.preferences.SetFloat(Services::SoundManager::MusicVolumeKey, 0.0);
    bed.player.SetIsGameWithDeclarations(true);
    SettingsPopupController settings = MakeSettings();

    EXPECT_FALSE(settings.IsMusicOn());
    // No level was stored for the sound, and it reads as on.
    EXPECT_TRUE(settings.IsSoundOn());
    EXPECT_TRUE(settings.IsDeclarationsOn());
    EXPECT_TRUE(bed.sounds.empty());
}

TEST_F(PopupControllers, TheDeclarationsSwitchStoresTheOppositeOfWhatItShowed)
{
    SettingsPopupController settings = MakeSettings();

    // The argument is the state shown before the tap, so false stores true, written as 1.
    settings.ChangeDeclarations(false);
    EXPECT_TRUE(bed.player.IsGameWithDeclarations());
    EXPECT_EQ(bed.preferences.GetInt(Services::PlayerService::DeclarationsKey, -1), 1);

    settings.ChangeDeclarations(true);
    EXPECT_FALSE(bed.player.IsGameWithDeclarations());
}

TEST_F(PopupControllers, TheMusicAndSoundSwitchesClickThenToggleTheirLevel)
{
    SettingsPopupController settings = MakeSettings();

    settings.ToggleMusic();
    settings.ToggleSound();

    // Both levels start above zero, so one toggle takes each of them to 0.
    EXPECT_DOUBLE_EQ(bed.sound.BgMusicVolume(), 0.0);
    EXPECT_DOUBLE_EQ(bed.sound.SFXSoundVolume(), 0.0);
    EXPECT_EQ(bed.sounds, (std::vector<std::string>{"button3", "button3"}));
}
