#include "GameplayAppSupport.h"

#include "localization/LocalizationController.h"
#include "localization/LocalizationLanguage.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using namespace GameplayApp;

namespace
{
// Every caption of the open menu fits inside its widget once drawn.
void ExpectMenuCaptionsFit(const AppTest::AppHarness& harness, const Views::Gameplay::GameplayScreen& screen)
{
    Platform::Fonts* fonts = harness.App().Stage().GetFonts();
    for (const char* path :
         {"_settingsPanel/_title", "_settingsPanel/_helpButton/_text", "_settingsPanel/_leaveButton/_text",
          "_settingsPanel/_musicButton/_button/_buttonText",
          "_settingsPanel/_soundButton/_button/_buttonText"})
    {
        auto& label = dynamic_cast<Platform::UI::Label&>(At(screen, path));
        EXPECT_FALSE(label.Text().empty()) << path;
        const Platform::Vec2 wanted = label.PreferredSize(*fonts);
        // A shrinking label may come down to half its size to fit.
        EXPECT_LE(wanted.X * 0.5f, label.Size().X) << path << " \"" << label.Text() << "\"";
    }
}
} // namespace

TEST(GameplayScreenLook, TheScreenWithItsMenuClosedAndOpenInEveryLanguage)
{
    // Given a game dealt at the 201 table, past the deal's lock
    AppTest::AppHarness harness;
    StartGameAtTable(harness, 0);
    App::SceneContextInstaller& scene = harness.Scene();
    Views::Gameplay::GameplayScreen& screen = *GameplayScreenOf(scene);
    harness.Step(5.3);
    harness.Screenshot("gameplay-screen.png");

    // When the settings button is tapped
    Tap(harness, screen.SettingsButton());
    harness.Step(0.5);

    // Then the menu shows with every caption in place, in each language
    EXPECT_EQ(screen.CurrentState(), Views::Gameplay::GameplayScreen::State::Settings);
    EXPECT_TRUE(IsTappable(harness, At(screen, "_settingsPanel/_leaveButton")));
    for (Localization::LocalizationLanguage language : Localization::AllLocalizationLanguages)
    {
        const std::string name(Localization::LocalizationLanguageName(language));
        SCOPED_TRACE(name);
        scene.Localization().SetLocalizationLanguage(language);
        harness.Step(0.2);
        ExpectMenuCaptionsFit(harness, screen);
        harness.Screenshot("gameplay-screen-menu-" + name + ".png");
    }
}
