#include "views/gameplay/GameplayScreenController.h"

#include "GameplayTestSupport.h"
#include "common/CheckedCast.h"
#include "support/CaseNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using GameplayTest::WebsocketEvents;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Views::Gameplay::GameplayScreenController;

namespace
{
class GameplayScreenControllerTest : public ::testing::Test
{
protected:
    GameplayScreenControllerTest()
    {
        subscriptions.push_back(controller.OnFindRoom.Subscribe([this] { heard.push_back("find room"); }));
        subscriptions.push_back(controller.OnJoinRoom.Subscribe([this] { heard.push_back("join room"); }));
        subscriptions.push_back(controller.OnGetCards.Subscribe(
            [this](float seconds) { heard.push_back("cards " + std::to_string(seconds)); }));
    }

    // The main thread's turn: what the streams posted reaches the controller.
    void Deliver() { bed.scene.Frame(); }

    void Publish(WebsocketEvents kind)
    {
        switch (kind)
        {
        case WebsocketEvents::JoinRoom:
            bed.network.Publish<Network::Data::JoinRoomBody>(kind);
            break;
        case WebsocketEvents::GetCards:
            bed.network.Publish<Network::Data::GetCardsBody>(kind);
            break;
        case WebsocketEvents::GameEnd:
            bed.network.Publish<Network::Data::GameEndBody>(kind);
            break;
        default:
            FAIL() << "not a kind these tests publish";
        }
        Deliver();
    }

    std::vector<std::string> heard;
    GameplayTest::GameplayTestBed bed;
    GameplayScreenController controller{bed.AppServices()};
    std::vector<Common::Subscription> subscriptions;
};

// Which of the screen's buttons is pressed, and the popup it offers while the game is on.
struct ButtonCase
{
    const char* name;
    void (GameplayScreenController::*press)();
    const char* popup;
};

void PrintTo(const ButtonCase& c, std::ostream* out)
{
    *out << c.name;
}

class GameplayScreenButtons : public GameplayScreenControllerTest,
                              public ::testing::WithParamInterface<ButtonCase>
{
};

const ButtonCase buttonCases[] = {
    {"Leave", &GameplayScreenController::LeaveButtonHandler, "LeaveGamePopup"},
    {"Help", &GameplayScreenController::HelpButtonHandler, "RulesPopup"},
    {"BackKey", &GameplayScreenController::OpenLeaveGamePopup, "LeaveGamePopup"},
};
} // namespace

TEST_F(GameplayScreenControllerTest, MessagesReachTheScreenOnTheMainThreadOnly)
{
    // Given an initialised controller
    controller.Initialize();

    // When the server announces a table and a deal
    bed.network.Publish<Network::Data::JoinRoomBody>(WebsocketEvents::JoinRoom);
    bed.network.Publish<Network::Data::GetCardsBody>(WebsocketEvents::GetCards);

    // Then nothing is heard before the main thread drains its queue, then both in order
    EXPECT_THAT(heard, IsEmpty());
    Deliver();
    EXPECT_THAT(heard, ElementsAre("join room", "cards 5.200000"));
}

TEST_F(GameplayScreenControllerTest, AScreenMadeAfterAResumedGameWasAnnouncedStillMakesItsTable)
{
    // Given a JoinRoom published before the screen existed (a game resumed at start-up)
    bed.network.Publish<Network::Data::JoinRoomBody>(WebsocketEvents::JoinRoom);

    // When the controller starts
    controller.Initialize();
    Deliver();

    // Then the latest JoinRoom is handed over at once
    EXPECT_THAT(heard, ElementsAre("join room"));
}

TEST_F(GameplayScreenControllerTest, FindRoomRemovesTheTable)
{
    controller.Initialize();
    bed.network.OnMessage(WebsocketEvents::FindRoom, std::make_shared<Network::Data::JoinRoomBody>());
    Deliver();

    EXPECT_THAT(heard, ElementsAre("find room"));
}

TEST_F(GameplayScreenControllerTest, NothingIsHeardOnceDeInitialisedNotEvenWhatWasAlreadyPosted)
{
    // Given a message posted to the main thread but not yet delivered
    controller.Initialize();
    bed.network.Publish<Network::Data::JoinRoomBody>(WebsocketEvents::JoinRoom);

    // When the controller is de-initialised before the main thread's turn, and more follows
    controller.DeInitialize();
    Deliver();
    Publish(WebsocketEvents::GetCards);

    // Then the screen hears nothing
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(GameplayScreenControllerTest, TheGameEndFlagIsSetByGameEndAndClearedByTheNextTable)
{
    controller.Initialize();
    Publish(WebsocketEvents::JoinRoom);
    EXPECT_FALSE(controller.IsGameEndShown());

    Publish(WebsocketEvents::GameEnd);
    EXPECT_TRUE(controller.IsGameEndShown());

    Publish(WebsocketEvents::JoinRoom);
    EXPECT_FALSE(controller.IsGameEndShown());
}

TEST_P(GameplayScreenButtons, DuringTheGameTheButtonClicksAndOffersItsPopup)
{
    // Given a game on its table
    controller.Initialize();
    Publish(WebsocketEvents::JoinRoom);

    // When the button is pressed
    (controller.*GetParam().press)();
    bed.scene.Step(0.5);

    // Then the click is heard and the popup is current, dimmed
    EXPECT_EQ(bed.ButtonClicks(), 1u);
    ASSERT_NE(bed.popups->Current(), nullptr);
    EXPECT_EQ(bed.popups->Current()->Name(), GetParam().popup);
    EXPECT_TRUE(bed.popups->Dim().Value());
    EXPECT_TRUE(bed.popups->CloseOnTapOut().Value());
}

TEST_P(GameplayScreenButtons, AfterTheGameEndTheButtonOnlyClicks)
{
    // Given a game that has ended
    controller.Initialize();
    Publish(WebsocketEvents::JoinRoom);
    Publish(WebsocketEvents::GameEnd);

    // When the button is pressed
    (controller.*GetParam().press)();
    bed.scene.Step(0.5);

    // Then it clicks and nothing opens
    EXPECT_EQ(bed.ButtonClicks(), 1u);
    EXPECT_TRUE(bed.popups->IsQueueEmpty());
    EXPECT_EQ(bed.PopupNamed(GetParam().popup), nullptr);

    // And the next table offers it again
    Publish(WebsocketEvents::JoinRoom);
    (controller.*GetParam().press)();
    bed.scene.Step(0.5);
    ASSERT_NE(bed.popups->Current(), nullptr);
    EXPECT_EQ(bed.popups->Current()->Name(), GetParam().popup);
}

INSTANTIATE_TEST_SUITE_P(GameplayScreenController, GameplayScreenButtons, ::testing::ValuesIn(buttonCases),
                         TestSupport::NamedBy([](const ButtonCase& c) { return c.name; }));

TEST_F(GameplayScreenControllerTest, TheBackKeyDoesNothingWhileAnApplicationPopupIsOnScreen)
{
    // Given the rules popup on screen
    controller.Initialize();
    controller.HelpButtonHandler();
    bed.scene.Step(0.5);
    bed.sounds.clear();

    // When the back key asks for the leave popup
    controller.OpenLeaveGamePopup();
    bed.scene.Step(0.5);

    // Then there is no sound and no leave popup, not even waiting in the queue
    EXPECT_THAT(bed.sounds, IsEmpty());
    EXPECT_EQ(bed.popups->Current()->Name(), "RulesPopup");
    EXPECT_EQ(bed.popups->QueuedCount(), 0u);
    EXPECT_EQ(bed.PopupNamed("LeaveGamePopup"), nullptr);
}

TEST_F(GameplayScreenControllerTest, TheLeaveButtonQueuesItsPopupBehindOneAlreadyShown)
{
    // The button itself is not held back by a popup on screen; only the back key is.
    controller.Initialize();
    controller.HelpButtonHandler();
    bed.scene.Step(0.5);

    controller.LeaveButtonHandler();
    bed.scene.Step(0.5);

    EXPECT_EQ(bed.popups->Current()->Name(), "RulesPopup");
    EXPECT_EQ(bed.popups->QueuedCount(), 1u);
}

TEST_F(GameplayScreenControllerTest, TheSwitchesToggleTheStoredLevelsWithAClick)
{
    // Given music and sound on (the stored defaults)
    EXPECT_TRUE(controller.GetMusicState());
    EXPECT_TRUE(controller.GetSoundState());

    // When the music switch is tapped
    controller.MusicMuteUnmute(false);

    // Then it clicked and the music is off, the sound still on
    EXPECT_EQ(bed.ButtonClicks(), 1u);
    EXPECT_FALSE(controller.GetMusicState());
    EXPECT_DOUBLE_EQ(bed.preferences.GetFloat(Services::SoundManager::MusicVolumeKey, -1.0), 0.0);
    EXPECT_TRUE(controller.GetSoundState());

    // When the sound switch is tapped, then again (the argument is not what decides)
    controller.SoundMuteUnmute(false);
    EXPECT_FALSE(controller.GetSoundState());
    controller.SoundMuteUnmute(false);
    EXPECT_TRUE(controller.GetSoundState());
    controller.MusicMuteUnmute(false);
    EXPECT_TRUE(controller.GetMusicState());
}

TEST_F(GameplayScreenControllerTest, FocusStopsAndRestartsTheMusicOnlyWhenItIsOn)
{
    controller.MuteUnmuteSound(false);
    controller.MuteUnmuteSound(true);
    EXPECT_THAT(bed.sounds, ElementsAre("music off", "music on"));

    // With the music switched off, focus changes leave it alone
    bed.preferences.SetFloat(Services::SoundManager::MusicVolumeKey, 0.0);
    bed.sounds.clear();
    controller.MuteUnmuteSound(false);
    controller.MuteUnmuteSound(true);
    EXPECT_THAT(bed.sounds, IsEmpty());
}

TEST_F(GameplayScreenControllerTest, OpenProfileShowsTheUserInfoPanel)
{
    controller.OpenProfile(3);
    bed.scene.Step(0.5);

    EXPECT_TRUE(bed.panels->isUserInfoPanelShown());
    EXPECT_NE(bed.panels->UserInfoPanel(), nullptr);
}

TEST_F(GameplayScreenControllerTest, ABodyOfTheWrongClassOnAStreamFailsLoudly)
{
    controller.Initialize();
    bed.network.Publish<Network::Data::GameEndBody>(WebsocketEvents::JoinRoom);

    EXPECT_THROW(Deliver(), Common::WrongBodyClassError);
    EXPECT_THAT(heard, IsEmpty());
}
