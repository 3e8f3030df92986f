#include "views/screens/ScreensTestSupport.h"

#include "network/data/FindRoomBody.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Picture.h"
#include "views/screens/LobbyItem.h"
#include "views/screens/LobbyScreen.h"
#include "views/screens/TopPanel.h"
#include "views/screens/UserInfoPanel.h"

#include <gtest/gtest.h>

using State = Views::ScreenManager::ScreenState;
using namespace Views::Screens;

namespace
{
// The real lobby with its top panel, reached from the loading screen's stand-in.
class LobbyView : public ::testing::Test, public ScreensTest::ScreensTestBed
{
protected:
    LobbyView()
    {
        RegisterRealViews();
        player.SetUsername("Zoé");
    }

    LobbyScreen& Open()
    {
        AddLoadingScreen();
        screens->LoadingToLobbyTransition();
        // Half a second lets the transition finish so that the lobby takes taps; the sounds it
        // made are then dropped, and a test's list starts with its own actions.
        scene.Step(0.5);
        sounds.clear();
        return *Current<LobbyScreen>(State::Lobby);
    }

    // Needs Open first, since the lobby is dereferenced; a wrong path throws in WidgetOf instead
    // of yielding null.
    Platform::UI::Node& Widget(const std::string& path) const
    {
        return WidgetOf(*screens->Screen(State::Lobby), path);
    }
    UserInfoPanel& OpenProfile()
    {
        scene.Tap(Widget("TopPanel/_profileButton"));
        scene.Step(0.5);
        return dynamic_cast<UserInfoPanel&>(*panels->UserInfoPanel());
    }
};
} // namespace

TEST_F(LobbyView, TheThreeTablesShowTheirTargets)
{
    LobbyScreen& lobby = Open();

    // A fatal check, because the lines below index the three items.
    ASSERT_EQ(lobby.LobbyItems().size(), 3u);
    EXPECT_EQ(lobby.LobbyItems()[0]->MaxScoreText().Text(), "201");
    EXPECT_EQ(lobby.LobbyItems()[1]->MaxScoreText().Text(), "501");
    EXPECT_EQ(lobby.LobbyItems()[2]->MaxScoreText().Text(), "1001");
}

TEST_F(LobbyView, TappingATableAsksForARoomOnce)
{
    Open();

    scene.Tap(Widget("_lobbyItems[2]/_button"));
    // No time passes between the two taps, so the second arrives before the transition can end; a
    // single request in network.Sent shows that it was ignored.
    scene.Tap(Widget("_lobbyItems[2]/_button"));
    scene.Step(0.5);

    EXPECT_EQ(screens->CurrentScreenState(), State::Gameplay);
    ASSERT_EQ(network.Sent.size(), 1u);
    EXPECT_EQ(dynamic_cast<const Network::Data::FindRoomBody&>(*network.Sent[0]).maxScore, 1001);
}

TEST_F(LobbyView, ANewNicknameShowsInTheTopPanelWithoutRebuildingIt)
{
    LobbyScreen& lobby = Open();
    // The address is kept from before the name change, so the comparisons below prove that the
    // same panel was updated in place, with no step of the clock.
    TopPanel* header = &lobby.Header();
    EXPECT_EQ(header->UsernameText().Text(), "Zoé");

    player.SetUsername("Marius");

    EXPECT_EQ(&Current<LobbyScreen>(State::Lobby)->Header(), header);
    EXPECT_EQ(header->UsernameText().Text(), "Marius");
    EXPECT_EQ(panels->TopPanel(), header);
}

TEST_F(LobbyView, TheProfileSheetSlidesInFromTheLeftWithTheStatistics)
{
    for (int game = 0; game < 3; ++game)
    {
        player.AddGameCount();
    }
    player.AddWonCount();
    player.AddWonCount();
    Open();

    // OpenProfile is not used here because its half-second step would skip the slide that this
    // test measures.
    scene.Tap(Widget("TopPanel/_profileButton"));
    auto& panel = dynamic_cast<UserInfoPanel&>(*panels->UserInfoPanel());
    const auto& sheet = dynamic_cast<const Platform::UI::OpacityGroup&>(panel.Sheet());
    // Before any time passes the sheet is still more than half its width to the left of its
    // resting place at X 0.
    EXPECT_LT(sheet.AnchoredPosition().X, -UserInfoPanel::SheetWidth * 0.5f);
    scene.Step(0.35);

    // Then the sheet comes in while the bar waits for it before filling
    EXPECT_LT(sheet.AnchoredPosition().X, 0.0f);
    EXPECT_FLOAT_EQ(panel.WinRateBar().FillAmount(), 0.0f);
    // 0.35 s plus 0.05 s makes 0.4 s, by which the sheet has arrived; the bar gets a further 0.45
    // s to fill below.
    scene.Step(0.05);
    EXPECT_FLOAT_EQ(sheet.AnchoredPosition().X, 0.0f);
    EXPECT_FLOAT_EQ(sheet.Alpha(), 1.0f);
    EXPECT_EQ(panel.NicknameText().Text(), "Zoé");
    EXPECT_EQ(panel.GamesPlayedText().Text(), "3");
    // Two wins in three games are 66.67 percent, and the text cuts the fraction off where rounding
    // would give 67.
    EXPECT_EQ(panel.WinRateText().Text(), "66%");
    scene.Step(0.45);
    EXPECT_NEAR(panel.WinRateBar().FillAmount(), 2.0f / 3.0f, 1e-3f);
    EXPECT_EQ(sounds, std::vector<std::string>{"button2"});
}

TEST_F(LobbyView, WithNoGamePlayedTheSheetShowsNoneAndZeroPercent)
{
    Open();
    UserInfoPanel& panel = OpenProfile();
    // The extra wait goes past the bar's delayed start, so a fill of zero comes from the rate and
    // not from looking too early.
    scene.Step(0.5);

    EXPECT_EQ(panel.GamesPlayedText().Text(), "0");
    EXPECT_EQ(panel.WinRateText().Text(), "0%");
    EXPECT_FLOAT_EQ(panel.WinRateBar().FillAmount(), 0.0f);
}

TEST_F(LobbyView, ATapBesideTheSheetClosesItAndATapOnItDoesNot)
{
    Open();
    UserInfoPanel& panel = OpenProfile();
    Platform::UI::Node& title = WidgetOf(panel, "_sheet/_card/_title");

    scene.Tap(title);
    EXPECT_TRUE(panels->isUserInfoPanelShown());

    scene.Tap(WidgetOf(panel, "_backdrop"));
    scene.Step(0.5);
    EXPECT_FALSE(panels->isUserInfoPanelShown());
    // The manager holds no panel after the step, so the reference taken above must not be used
    // from here on.
    EXPECT_EQ(panels->UserInfoPanel(), nullptr);
    EXPECT_EQ(screens->CurrentScreenState(), State::Lobby);
}

TEST_F(LobbyView, EditingFromTheSheetOpensTheNicknameScreenOnce)
{
    Open();
    UserInfoPanel& panel = OpenProfile();
    Platform::UI::Node& edit = WidgetOf(panel, "_sheet/_card/_editUsernameButton");
    sounds.clear();

    scene.Tap(edit);
    // Checked before the clock moves: the button has to refuse taps from the first one on, or a
    // double tap could ask for the transition twice.
    EXPECT_FALSE(scene.IsTappable(edit));
    scene.Step(0.5);

    EXPECT_EQ(screens->CurrentScreenState(), State::Nickname);
    EXPECT_EQ(sounds, std::vector<std::string>{"button2"});
    EXPECT_EQ(panels->UserInfoPanel(), nullptr);
}

TEST_F(LobbyView, TheBackKeyClosesTheOpenSheetFirstThenAsksWhetherToLeave)
{
    Open();
    OpenProfile();

    // Each press is followed by a step, so that the sheet or popup has finished closing or opening
    // before the next press is judged.
    scene.PressBack();
    scene.Step(0.5);
    EXPECT_FALSE(panels->isUserInfoPanelShown());
    EXPECT_EQ(popups->Current(), nullptr);

    scene.PressBack();
    scene.Step(0.5);
    EXPECT_EQ(CurrentPopupName(), "ExitGamePopup");

    // And the next press closes that popup, not the game
    scene.PressBack();
    scene.Step(0.5);
    EXPECT_EQ(popups->Current(), nullptr);
}

TEST_F(LobbyView, TheMusicPausesWhileTheGameHasLostFocus)
{
    Open();

    // The sounds are checked without a step because the lobby answers a focus change at once.
    scene.lifecycle.NotifyFocus(false);
    scene.lifecycle.NotifyFocus(true);

    EXPECT_EQ(sounds, (std::vector<std::string>{"music off", "music on"}));
}

TEST_F(LobbyView, ASecondInitialisationFollowsTheFocusOnce)
{
    LobbyScreen& lobby = Open();
    // DeInitialize has to drop the focus subscription; if it stayed, the second Initialize would
    // add another and one loss of focus would give "music off" twice.
    lobby.DeInitialize();
    lobby.Initialize(nullptr);
    sounds.clear();

    scene.lifecycle.NotifyFocus(false);

    EXPECT_EQ(sounds, std::vector<std::string>{"music off"});
}

TEST_F(LobbyView, TheSheetShowsTheStoredAvatarBeforeAnyPictureWasPublished)
{
    // Given a resumed game, where the lobby never showed to publish the avatar
    const auto picture = Platform::Sprite::FromImage(
        scene.window.Renderer(), Platform::Image{4, 4, std::vector<std::uint32_t>(16, 0xFF3366CCu)},
        Platform::SpriteOptions{"avatar/5", {}});
    // The sprite is registered under the name of avatar 5 and the same index is stored, so the
    // sheet can find it by index alone; the null player.Avatar() at the end confirms that no
    // published picture helped.
    scene.sprites.Add(Platform::Art::ArtNames::Avatar(5), picture);
    player.SetAvatarIndex(5);
    AddLoadingScreen();
    screens->LoadingToGameplayTransition();
    scene.Step(0.5);

    panels->ShowUserInfoPanel();
    scene.Step(0.5);

    const auto& image = dynamic_cast<const Platform::UI::Picture&>(
        WidgetOf(*panels->UserInfoPanel(), "_sheet/_card/_avatarImage/_button"));
    EXPECT_EQ(image.GetSprite(), picture);
    EXPECT_EQ(player.Avatar(), nullptr);
}

// A double tap on the backdrop: the first closes the sheet, the second, while it slides out, is
// swallowed by the backdrop and reaches neither the sheet nor the table button beneath.
TEST_F(LobbyView, ASecondTapWhileTheSheetSlidesOutReachesNothingBeneath)
{
    Open();
    UserInfoPanel& panel = OpenProfile();
    // Checks the premise first: at the centre of the last table's button, the topmost node hit is
    // the backdrop. Without this the taps below would prove nothing.
    ASSERT_EQ(&WidgetOf(panel, "_backdrop"),
              scene.stage.HitTest(Widget("_lobbyItems[2]/_button").WorldBounds().Center()));
    // Taps where the last table lies, beside the sheet: the backdrop is what they meet.
    Platform::UI::Node& table = Widget("_lobbyItems[2]/_button");
    sounds.clear();

    // The second tap comes 0.15 s and then 0.3 s after the first, both while the sheet is still
    // sliding out.
    for (const double gap : {0.15, 0.3})
    {
        scene.Tap(table);
        scene.Step(gap);
        scene.Tap(table);
        EXPECT_EQ(screens->CurrentScreenState(), State::Lobby) << gap;
        // The one sound belongs to the first tap, which closes the sheet; the second must add
        // none.
        EXPECT_EQ(sounds, std::vector<std::string>{"button2"}) << gap;
        scene.Step(0.5);
        EXPECT_EQ(panels->UserInfoPanel(), nullptr);
        EXPECT_EQ(screens->CurrentScreenState(), State::Lobby);
        EXPECT_TRUE(network.Sent.empty()) << "no game was started";
        // The sheet is gone after each round, so it is opened again for the next gap, and the
        // sound of opening it is dropped.
        OpenProfile();
        sounds.clear();
    }
}
