#include "views/screens/ScreensTestSupport.h"

#include "views/screens/UserInfoPanelController.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

using State = Views::ScreenManager::ScreenState;
using Views::Screens::UserInfoPanelController;

namespace
{
class UserInfoController : public ::testing::Test, public ScreensTest::ScreensTestBed
{
protected:
    UserInfoController()
    {
        AddLoadingScreen();
        screens->LoadingToLobbyTransition();
        panels->ShowUserInfoPanel();
        scene.Step(0.5);
        log.clear();
    }

    // Wins are added apart from games, so the caller must keep won no greater than games for a
    // rate up to 100 percent.
    void Play(int games, int won)
    {
        for (int game = 0; game < games; ++game)
        {
            player.AddGameCount();
        }
        for (int win = 0; win < won; ++win)
        {
            player.AddWonCount();
        }
    }

    UserInfoPanelController controller{AppServices()};
};

struct RateCase
{
    int games;
    int won;
    const char* text;
};

void PrintTo(const RateCase& c, std::ostream* out)
{
    *out << c.games << " games, " << c.won << " won: " << c.text;
}

// Joins the fixture with GoogleTest's parameter interface, so the cases run on the same open panel
// as the plain tests.
class WinRates : public UserInfoController, public ::testing::WithParamInterface<RateCase>
{
};
} // namespace

TEST_P(WinRates, TheWinRateIsAWholePercentCutDown)
{
    Play(GetParam().games, GetParam().won);

    EXPECT_EQ(UserInfoPanelController::WinRateText(controller.GetWinRate()), GetParam().text);
    EXPECT_EQ(controller.GetGameCount(), GetParam().games);
}

// No games must give 0% and not a division by zero. With 29 wins in 100, 0.29 times 100 falls just
// below 29 in binary floating point, so cutting it down without care would show 28%.
INSTANTIATE_TEST_SUITE_P(
    Statistics, WinRates,
    ::testing::Values(RateCase{0, 0, "0%"}, RateCase{3, 0, "0%"}, RateCase{3, 2, "66%"},
                      RateCase{3, 1, "33%"}, RateCase{100, 29, "29%"}, RateCase{7, 7, "100%"}),
    TestSupport::NamedBy([](const RateCase& c)
                         { return std::to_string(c.games) + " games " + std::to_string(c.won) + " won"; }));

TEST_F(UserInfoController, TwoWinsInThreeGamesFillTwoThirdsOfTheBar)
{
    Play(3, 2);
    EXPECT_NEAR(controller.GetWinRate(), 2.0 / 3.0, 1e-9);
}

TEST_F(UserInfoController, EditingClosesTheSheetAtOnceAndOpensTheNicknameScreen)
{
    controller.EditUsernameButtonHandler();

    // The panel counts as closed and the screen as changed before any time passes; the step that
    // follows lets the panel disappear and the new screen finish showing.
    EXPECT_FALSE(panels->isUserInfoPanelShown());
    EXPECT_EQ(screens->CurrentScreenState(), State::Nickname);
    scene.Step(0.5);
    EXPECT_EQ(sounds, std::vector<std::string>{"button2"});
    EXPECT_EQ(panels->UserInfoPanel(), nullptr);
    EXPECT_NE(ViewTest::IndexOf(log, "NicknameScreen shown"), -1);
}

TEST_F(UserInfoController, TheBackdropClosesTheSheetAndStaysInTheLobby)
{
    controller.BackdropButtonHandler();
    scene.Step(0.5);

    EXPECT_FALSE(panels->isUserInfoPanelShown());
    EXPECT_EQ(screens->CurrentScreenState(), State::Lobby);
    EXPECT_EQ(sounds, std::vector<std::string>{"button2"});
}
