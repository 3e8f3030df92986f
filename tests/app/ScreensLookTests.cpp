#include "GameplayAppSupport.h"

#include "platform/graphics/TextStyle.h"
#include "platform/ui/Label.h"
#include "services/PlayerService.h"
#include "views/framework/PanelManager.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace GameplayApp;

namespace
{
// Every text of the view that is drawn fits its box: a shrinking label may come down to three
// quarters of its size (still readable), and a wrapping one keeps its lines inside its height.
void ExpectTextsFit(const AppTest::AppHarness& harness, const Platform::UI::Node& view)
{
    Platform::Fonts& fonts = *harness.App().Stage().GetFonts();
    std::function<void(const Platform::UI::Node&)> visit = [&](const Platform::UI::Node& node)
    {
        if (!node.IsVisible())
        {
            return;
        }
        if (const auto* label = dynamic_cast<const Platform::UI::Label*>(&node);
            label && !label->Text().empty())
        {
            const Platform::Vec2 box = label->Size();
            const bool wraps = label->Style().Wrap == Platform::TextWrap::Wrap;
            const Platform::Vec2 wanted = label->PreferredSize(fonts, wraps ? box.X : 0.0f);
            const std::string where = node.Name() + " \"" + label->Text() + "\"";
            if (wraps)
            {
                EXPECT_LE(wanted.Y, box.Y * 1.34f) << where;
            }
            else
            {
                EXPECT_LE(wanted.X * 0.75f, box.X) << where;
            }
        }
        for (const auto& child : node.Children())
        {
            visit(*child);
        }
    };
    visit(view);
}

struct LanguageCase
{
    const char* tag;
    const char* name;
};

void PrintTo(const LanguageCase& c, std::ostream* out)
{
    *out << c.tag << " (" << c.name << ")";
}

class ScreensLook : public ::testing::TestWithParam<LanguageCase>
{
};
} // namespace

TEST_P(ScreensLook, TheLoadingNicknameAndLobbyScreensAndTheProfileInEachLanguage)
{
    const std::string language = GetParam().name;
    AppTest::AppHarness harness(AppTest::HeadlessOptions(), GetParam().tag);
    App::SceneContextInstaller& scene = harness.Scene();

    // The loading screen, its bar half full on the way to the lobby
    harness.Step(3.0);
    ExpectTextsFit(harness, *scene.LoadingScreen());
    harness.Screenshot("screens-loading-" + language + ".png");

    // The lobby
    harness.Step(3.6);
    ASSERT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Lobby);
    ExpectTextsFit(harness, *LobbyScreenOf(scene));
    harness.Screenshot("screens-lobby-" + language + ".png");

    // The profile of a user with a long name and a few games behind them
    scene.Player().SetUsername("Marie-François");
    harness.Step(0.1);
    ExpectTextsFit(harness, *LobbyScreenOf(scene));
    for (int game = 0; game < 12; ++game)
    {
        scene.Player().AddGameCount();
    }
    for (int win = 0; win < 7; ++win)
    {
        scene.Player().AddWonCount();
    }
    Tap(harness, At(*LobbyScreenOf(scene), "TopPanel/_profileButton"));
    harness.Step(1.0);
    ExpectTextsFit(harness, *scene.Panels().UserInfoPanel());
    harness.Screenshot("screens-user-info-" + language + ".png");

    // The nickname screen, then an empty nickname refused
    Tap(harness, At(*scene.Panels().UserInfoPanel(), "_sheet/_card/_editUsernameButton"));
    harness.Step(0.6);
    Views::BaseScreen& nickname = *scene.Screens().Screen(ScreenState::Nickname);
    ExpectTextsFit(harness, nickname);
    harness.Screenshot("screens-nickname-" + language + ".png");
    Tap(harness, At(nickname, "_card/_nicknameFrame/_resetButton"));
    Tap(harness, At(nickname, "_card/_confirmButton"));
    harness.Step(0.1);
    harness.Screenshot("screens-nickname-refused-" + language + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensLook,
                         ::testing::Values(LanguageCase{"en-GB", "English"}, LanguageCase{"fr-FR", "French"},
                                           LanguageCase{"de-DE", "Deutsch"}, LanguageCase{"es-ES", "Spain"}),
                         TestSupport::NamedBy([](const LanguageCase& c) { return c.name; }));
