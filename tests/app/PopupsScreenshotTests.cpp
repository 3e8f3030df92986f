/*
 * Drives the popups inside the running game and checks them by pictures, by taps and by the state
 * they leave behind. The fixture brings the game to the lobby, then its helpers open a popup
 * through the manager, find it in the popups layer and tap its widgets through the stage's hit
 * testing. Time moves through the harness steps, so a popup is looked up or photographed after a
 * step has let it appear. Two tests walk through the languages taking screenshots; the other two
 * follow quitting and a language change to their effects.
 */
#include "app/AppTestSupport.h"

#include "localization/LocalizationController.h"
#include "localization/LocalizationLanguage.h"
#include "platform/loop/FrameLoop.h"
#include "platform/system/Lifecycle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/PlayerService.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/PopupsView.h"
#include "views/framework/ScreenManager.h"
#include "views/popups/ContinueGamePopup.h"
#include "views/popups/ExitGamePopup.h"
#include "views/popups/FirstTimePopup.h"
#include "views/popups/GamePausedPopup.h"
#include "views/popups/LeaveGamePopup.h"
#include "views/popups/RulesPopup.h"
#include "views/popups/SettingsPopup.h"

#include <gtest/gtest.h>

#include <string>

using namespace Views::Popups;
using Localization::LocalizationLanguage;

namespace
{
// The whole game in the lobby, with the popups shown through the scene's own manager.
class PopupsInTheGame : public ::testing::Test
{
protected:
    // The loading screen is gone about 6.45 s after a first start, so at 6.5 s it no longer covers
    // the lobby.
    PopupsInTheGame() { harness.Step(6.5); }

    // Sets the language both on the player and on the localization controller, then steps 0.1 s
    // before anything is opened in it.
    void UseLanguage(LocalizationLanguage language)
    {
        harness.Scene().Player().SetAppLanguage(static_cast<int>(language));
        harness.Scene().Localization().SetLocalizationLanguage(language);
        harness.Step(0.1);
    }

    // Shows the popup dimmed and closable by a tap outside, steps 0.45 s, then searches the popups
    // layer by the type's ViewName. The reference belongs to that layer, so use it before Close.
    template <typename TPopup> TPopup& Open()
    {
        harness.Scene().Popups().ShowPopup<TPopup>({.Dim = true, .CloseOnTapOut = true});
        harness.Step(0.45);
        auto* popup = dynamic_cast<TPopup*>(
            harness.Scene().PopupsLayerView().Container().FindDescendant(TPopup::ViewName));
        if (!popup)
        {
            // An ASSERT macro needs a void function, so a missing popup is reported by an
            // exception, which fails the running test.
            throw std::runtime_error(std::string("Not shown: ") + TPopup::ViewName);
        }
        return *popup;
    }

    // Steps as long as Open does, so that the next popup is not requested in the same frame as
    // this one is hidden.
    void Close()
    {
        harness.Scene().Popups().HidePopup();
        harness.Step(0.45);
    }

    // A tap at the centre of a widget of the popup, then frames until the seconds have passed.
    void Tap(const Platform::UI::Node& popup, const std::string& name, double seconds = 0.1)
    {
        const Platform::UI::Node* widget = popup.FindDescendant(name);
        ASSERT_NE(widget, nullptr) << name;
        const Platform::Vec2 centre = widget->WorldBounds().Center();
        // The topmost widget at the centre must be this very one; a covered or disabled button
        // fails here instead of passing the tap to something else. A failed ASSERT leaves this
        // helper, not the calling test.
        ASSERT_EQ(harness.App().Stage().HitTest(centre), widget) << name << " is not tappable";
        harness.App().Stage().PointerDown(centre);
        harness.App().Stage().PointerUp(centre);
        harness.Step(seconds);
    }

    // Builds names such as "popup-rules-page-2-" followed by the language name and ".png", so that
    // pictures of different languages do not overwrite each other.
    static std::string Shot(const std::string& what, LocalizationLanguage language)
    {
        return "popup-" + what + "-" + std::string(Localization::LocalizationLanguageName(language)) + ".png";
    }

    AppTest::AppHarness harness;
};
} // namespace

TEST_F(PopupsInTheGame, TheSettingsAndTheRulesInEveryLanguage)
{
    for (const LocalizationLanguage language : Localization::AllLocalizationLanguages)
    {
        UseLanguage(language);

        // The settings, then their tooltip.
        auto& settings = Open<SettingsPopup>();
        harness.Screenshot(Shot("settings", language));
        Tap(settings, "_infoButton", 0.45);
        EXPECT_TRUE(settings.IsTooltipShown());
        harness.Screenshot(Shot("settings-tooltip", language));
        Tap(settings, "_infoCloseButton", 0.85);
        EXPECT_FALSE(settings.IsTooltipShown());
        Close();

        // The rules from the lobby, every page of both tabs.
        auto& rules = Open<RulesPopup>();
        harness.Screenshot(Shot("rules-first", language));
        // Page 1 is already pictured, so seven taps lead to page 8, where the next button must be
        // hidden though still in the tree.
        for (int page = 2; page <= 8; ++page)
        {
            Tap(rules, "_nextButton", 0.45);
            harness.Screenshot(Shot("rules-page-" + std::to_string(page), language));
        }
        EXPECT_FALSE(rules.FindDescendant("_nextButton")->IsVisible());
        Tap(rules, "_declarationsButton");
        harness.Screenshot(Shot("rules-declarations-page-1", language));
        // Three taps reach page 4 of the declarations, and the one after the loop reaches the last
        // page, where the next button is hidden again.
        for (int page = 2; page <= 4; ++page)
        {
            Tap(rules, "_nextButton", 0.45);
            harness.Screenshot(Shot("rules-declarations-page-" + std::to_string(page), language));
        }
        Tap(rules, "_nextButton", 0.45);
        EXPECT_FALSE(rules.FindDescendant("_nextButton")->IsVisible());
        harness.Screenshot(Shot("rules-last-declarations", language));
        Close();
    }
    EXPECT_TRUE(harness.Scene().Popups().IsQueueEmpty());
}

TEST_F(PopupsInTheGame, TheQuestionPopupsInEveryLanguage)
{
    for (const LocalizationLanguage language : Localization::AllLocalizationLanguages)
    {
        UseLanguage(language);
        Open<ContinueGamePopup>();
        harness.Screenshot(Shot("continue", language));
        Close();
        Open<LeaveGamePopup>();
        harness.Screenshot(Shot("leave", language));
        Close();
        Open<GamePausedPopup>();
        harness.Screenshot(Shot("paused", language));
        Close();
        Open<ExitGamePopup>();
        harness.Screenshot(Shot("exit", language));
        Close();
        Open<FirstTimePopup>();
        harness.Screenshot(Shot("first-time", language));
        Close();
    }
    EXPECT_TRUE(harness.Scene().Popups().IsQueueEmpty());
}

TEST_F(PopupsInTheGame, ExitFromTheSettingsQuitsTheApplicationCleanly)
{
    // Given the settings in the lobby
    int quitting = 0;
    auto subscription = harness.App().AppLifecycle().Quitting.Subscribe([&quitting] { ++quitting; });
    auto& settings = Open<SettingsPopup>();

    // When exit is chosen there, then yes on the question that follows
    Tap(settings, "_exitButton", 0.9);
    // The settings opened this popup themselves, so it is looked up directly instead of through
    // Open, which would show another.
    auto* exit = dynamic_cast<ExitGamePopup*>(
        harness.Scene().PopupsLayerView().Container().FindDescendant(ExitGamePopup::ViewName));
    ASSERT_NE(exit, nullptr);
    Tap(*exit, "_yesButton");
    // A second yes 0.1 s after the first: the button still has to take the tap, yet the count
    // below must stay at 1.
    Tap(*exit, "_yesButton");

    // Then the frame loop is quitting, and the lifecycle heard it once
    EXPECT_TRUE(harness.App().Loop().IsQuitting());
    EXPECT_EQ(quitting, 1);
}

TEST_F(PopupsInTheGame, TheLanguageChosenInTheSettingsIsStoredAndUsed)
{
    auto& settings = Open<SettingsPopup>();

    Tap(settings, "_nextLanguageButton", 0.2);

    // The default of -1 keeps a missing entry from passing as the stored index 1, which is French.
    EXPECT_EQ(harness.preferences.GetInt(Services::PlayerService::LanguageKey, -1), 1);
    EXPECT_EQ(harness.Scene().Localization().Language().Value(), LocalizationLanguage::French);
    auto* title = dynamic_cast<Platform::UI::Label*>(settings.FindDescendant("_title"));
    ASSERT_NE(title, nullptr);
    // The popup was opened before the change, so a match shows that its title was rewritten in
    // place.
    EXPECT_EQ(title->Text(), harness.Scene().Localization().GetLocalizedTextByKey("settings-title"));
    auto* label = dynamic_cast<Platform::UI::Label*>(settings.FindDescendant("_languageText"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "French");
}
