/*
 * Exercises the controllers behind the lobby, its table items and its top panel by calling their
 * handlers directly, as the views would on a tap, a back key or a focus change. The fixture first
 * moves the screen manager from loading to the lobby, so each test starts there. A test then calls
 * a handler, steps the scene where a screen, panel or popup needs time to change, and checks the
 * recorded sounds, log, sent messages and popups.
 */
#include "views/screens/ScreensTestSupport.h"

#include "network/data/FindRoomBody.h"
#include "views/screens/LobbyItemController.h"
#include "views/screens/LobbyScreenController.h"
#include "views/screens/TopPanelController.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

using State = Views::ScreenManager::ScreenState;
using namespace Views::Screens;

namespace
{
class LobbyControllers : public ::testing::Test, public ScreensTest::ScreensTestBed
{
protected:
    // The half second lets the transition finish, and clearing the log drops its entries. The
    // sounds are not cleared, so the exact sound lists in the tests also require the transition to
    // play nothing.
    LobbyControllers()
    {
        AddLoadingScreen();
        screens->LoadingToLobbyTransition();
        scene.Step(0.5);
        log.clear();
    }

    // Members are initialized before the constructor body, so the controllers are built before the
    // lobby is on screen.
    LobbyScreenController lobby{AppServices()};
    LobbyItemController item{AppServices()};
    TopPanelController top{AppServices()};
};

struct TableCase
{
    int gameID;
    bool withDeclarations;
    int expectedTarget;
};

void PrintTo(const TableCase& c, std::ostream* out)
{
    *out << "game " << c.gameID << (c.withDeclarations ? " with" : " without") << " declarations, target "
         << c.expectedTarget;
}

class LobbyTables : public LobbyControllers, public ::testing::WithParamInterface<TableCase>
{
};
} // namespace

TEST_P(LobbyTables, ATableTapSetsTheTargetOpensTheGameAndAsksForARoom)
{
    const TableCase& given = GetParam();
    // Set before the tap, because the room request carries this setting.
    player.SetIsGameWithDeclarations(given.withDeclarations);

    item.ButtonClickHandler(given.gameID);
    scene.Step(0.5);

    EXPECT_EQ(Services::OBStatic::GetMaxPoints(), given.expectedTarget);
    EXPECT_EQ(Services::OBStatic::GetGameIndex(), given.gameID);
    EXPECT_EQ(sounds, std::vector<std::string>{"button2"});
    EXPECT_EQ(screens->CurrentScreenState(), State::Gameplay);
    // These two checks are ASSERTs because the lines after them read Sent[0] and dereference the
    // cast result.
    ASSERT_EQ(network.Sent.size(), 1u);
    const auto* findRoom = dynamic_cast<const Network::Data::FindRoomBody*>(network.Sent[0].get());
    ASSERT_NE(findRoom, nullptr);
    EXPECT_EQ(findRoom->evnt, 1);
    EXPECT_EQ(findRoom->maxScore, given.expectedTarget);
    EXPECT_EQ(findRoom->isAnnounceEnabled, given.withDeclarations);
}

// Tables 0, 1 and 2 play to 201, 501 and 1001. Table 2 runs with and without declarations to show
// that the setting leaves the target alone.
INSTANTIATE_TEST_SUITE_P(Tables, LobbyTables,
                         ::testing::Values(TableCase{0, false, 201}, TableCase{1, true, 501},
                                           TableCase{2, false, 1001}, TableCase{2, true, 1001}),
                         TestSupport::NamedBy(
                             [](const TableCase& c)
                             {
                                 // Table 2 appears twice, so the name needs the declarations part
                                 // to stay unique, as GoogleTest requires.
                                 return "game " + std::to_string(c.gameID) +
                                        (c.withDeclarations ? " with" : " without") + " declarations";
                             }));

// An open panel takes the back key first: it closes and the question about leaving is not asked.
TEST_F(LobbyControllers, TheBackKeyWithTheUserInfoPanelOpenClosesOnlyThePanel)
{
    panels->ShowUserInfoPanel();
    scene.Step(0.5);

    lobby.BackKeyHandler();
    scene.Step(0.5);

    EXPECT_FALSE(panels->isUserInfoPanelShown());
    EXPECT_EQ(popups->Current(), nullptr);
    EXPECT_NE(ViewTest::IndexOf(log, "UserInfoPanel hidden"), -1);
}

TEST_F(LobbyControllers, TheBackKeyInTheLobbyAsksWhetherToLeaveTheGame)
{
    lobby.BackKeyHandler();
    scene.Step(0.5);

    EXPECT_EQ(CurrentPopupName(), "ExitGamePopup");
}

TEST_F(LobbyControllers, TheBackKeyLeavesAPopupOnScreenToThePopupLayer)
{
    popups->ShowPopup("SettingsPopup");
    scene.Step(0.5);

    lobby.BackKeyHandler();
    scene.Step(0.5);

    EXPECT_EQ(CurrentPopupName(), "SettingsPopup");
    // An empty queue shows that no exit question is waiting behind the settings popup.
    EXPECT_EQ(popups->QueuedCount(), 0u);
}

TEST_F(LobbyControllers, TheMusicStartsWithTheLobbyAndFollowsTheFocus)
{
    lobby.Initialize();
    lobby.FocusChangedHandler(false);
    lobby.FocusChangedHandler(true);

    EXPECT_EQ(sounds, (std::vector<std::string>{"music on", "music off", "music on"}));
}

TEST_F(LobbyControllers, SwitchedOffMusicStaysOffWhateverTheFocus)
{
    // The toggle turns the music off before Initialize; after that even losing the focus records
    // no "music off".
    sound.ChangeMusicVolume();

    lobby.Initialize();
    lobby.FocusChangedHandler(false);
    lobby.FocusChangedHandler(true);

    EXPECT_EQ(sounds, std::vector<std::string>{});
}

TEST_F(LobbyControllers, TheProfileButtonOpensTheUserInfoPanelAndTheSettingsButtonTheSettings)
{
    top.ProfileButtonHandler();
    scene.Step(0.5);
    EXPECT_TRUE(panels->isUserInfoPanelShown());

    top.SettingsButtonHandler();
    scene.Step(0.5);
    EXPECT_EQ(CurrentPopupName(), "SettingsPopup");
    // One click sound for each of the two buttons.
    EXPECT_EQ(sounds, (std::vector<std::string>{"button2", "button2"}));
}
