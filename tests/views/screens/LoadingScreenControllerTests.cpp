/*
 * Drives a loading screen controller without its view. A Reconnect message says whether there is a
 * saved game, Initialize starts the wait, and stepping the scene past two seconds brings the
 * choice between lobby and game. DeInitialize then ends the loading, either by handing over to the
 * next screen or by going down with the scene. The outcome is read from the screen manager, the
 * player, the sound state and the popups.
 */
#include "views/screens/ScreensTestSupport.h"
#include "views/framework/TextsWithout.h"

#include "localization/LocalizationError.h"
#include "localization/LocalizationLanguage.h"
#include "network/data/ReconnectBody.h"
#include "views/screens/LoadingScreenController.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

using Network::Data::ReconnectBody;
using Network::Data::WebsocketEvents;
using State = Views::ScreenManager::ScreenState;
using Views::Screens::LoadingScreenController;
using Views::Screens::LoadingState;

namespace
{
// Inactive bodies can leave the scores and target at zero; an active one needs a target above both
// scores to be resumed.
std::shared_ptr<ReconnectBody> Reconnect(bool active, int southNorth = 0, int eastWest = 0, int maxScore = 0)
{
    auto body = std::make_shared<ReconnectBody>();
    body->active = active;
    body->southNorthPoints = southNorth;
    body->eastWestPoints = eastWest;
    body->maxScore = maxScore;
    return body;
}

class LoadingController : public ::testing::Test, public ScreensTest::ScreensTestBed
{
protected:
    LoadingController() { AddLoadingScreen(); }

    // A second call destroys the previous controller, so a reference kept from the first call
    // would dangle.
    LoadingScreenController& Make()
    {
        controller = std::make_unique<LoadingScreenController>(AppServices());
        return *controller;
    }

    // As a member of the derived fixture it is destroyed before the test bed base is torn down.
    std::unique_ptr<LoadingScreenController> controller;
};
} // namespace

TEST_F(LoadingController, InitializingMutesSoundAndMusicAndSpeaksTheUsersLanguage)
{
    player.SetAppLanguage(2);
    Make().Initialize();

    EXPECT_TRUE(sound.isSoundMuted);
    EXPECT_TRUE(sound.isMusicMuted);
    EXPECT_EQ(scene.localization->Language().Value(), Localization::LocalizationLanguage::Deutsch);
}

TEST_F(LoadingController, AFirstStartGoesToTheLobbyTwoSecondsAfterReconnectAsPlayerWithAvatar13)
{
    // Given a fresh installation whose server found no saved game
    network.OnMessage(WebsocketEvents::Reconnect, Reconnect(false));
    // The message came before the controller existed, so the decision has to work from a Reconnect
    // that was already received.
    Make().Initialize();

    // When not quite two seconds have passed, nothing is decided
    scene.Step(1.9);
    EXPECT_EQ(screens->CurrentScreenState(), State::Loading);
    EXPECT_TRUE(player.Username().empty());

    // Then at two seconds the user is named and goes to the lobby
    scene.Step(0.2);
    EXPECT_EQ(screens->CurrentScreenState(), State::Lobby);
    EXPECT_EQ(controller->State(), LoadingState::Lobby);
    // This is the time the bar takes to fill once the decision is made, not the two seconds waited
    // before it.
    EXPECT_DOUBLE_EQ(controller->LoadingTime(), 2.0);
    // The fallbacks "" and 0 differ from the expected values, so a key that was not stored fails
    // the test.
    EXPECT_EQ(preferences.GetString(Services::PlayerService::UsernameKey, ""), "Player");
    EXPECT_EQ(preferences.GetInt(Services::PlayerService::AvatarKey, 0), 13);
    EXPECT_EQ(player.AvatarIndex(), 13);
}

TEST_F(LoadingController, AUserWithANicknameKeepsItAndTheirAvatar)
{
    player.SetUsername("Zoé");
    player.SetAvatarIndex(4);
    network.OnMessage(WebsocketEvents::Reconnect, Reconnect(false));
    Make().Initialize();

    scene.Step(2.1);

    EXPECT_EQ(screens->CurrentScreenState(), State::Lobby);
    EXPECT_EQ(player.Username(), "Zoé");
    EXPECT_EQ(player.AvatarIndex(), 4);
}

// A nickname stored as a number reads as no nickname; it costs nothing else the user stored.
TEST_F(LoadingController, ANicknameOfTheWrongKindIsReplacedButTheStoredAvatarIsKept)
{
    // 4 differs from the 13 given on a first start, so an overwritten avatar would show.
    player.SetAvatarIndex(4);
    preferences.SetInt(Services::PlayerService::UsernameKey, 42);
    network.OnMessage(WebsocketEvents::Reconnect, Reconnect(false));
    Make().Initialize();

    scene.Step(2.1);

    EXPECT_EQ(screens->CurrentScreenState(), State::Lobby);
    EXPECT_EQ(preferences.GetString(Services::PlayerService::UsernameKey, ""), "Player");
    EXPECT_EQ(preferences.GetInt(Services::PlayerService::AvatarKey, 0), 4);
    EXPECT_EQ(player.AvatarIndex(), 4);
}

// One saved game and the decision it should lead to; the name labels the case in the test output.
struct ResumeCase
{
    const char* name;
    int southNorth;
    int eastWest;
    int maxScore;
    LoadingState expectedState;
    double expectedLoadingTime;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const ResumeCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class LoadingControllerResume : public LoadingController, public ::testing::WithParamInterface<ResumeCase>
{
};

TEST_P(LoadingControllerResume, ASavedGameIsResumedOnlyWhileBothScoresAreBelowItsTarget)
{
    const ResumeCase& given = GetParam();
    network.OnMessage(WebsocketEvents::Reconnect,
                      Reconnect(true, given.southNorth, given.eastWest, given.maxScore));
    Make().Initialize();

    // The resumed game's screen shows beneath the loading screen before the state changes
    scene.Step(2.6);

    EXPECT_EQ(controller->State(), given.expectedState);
    EXPECT_DOUBLE_EQ(controller->LoadingTime(), given.expectedLoadingTime);
    const State expectedScreen =
        given.expectedState == LoadingState::Gameplay ? State::Gameplay : State::Lobby;
    EXPECT_EQ(screens->CurrentScreenState(), expectedScreen);
    if (given.expectedState == LoadingState::Gameplay)
    {
        EXPECT_EQ(Services::OBStatic::GetMaxPoints(), given.maxScore);
        // The resumed cases have a target of 1001, which belongs to table 2.
        EXPECT_EQ(Services::OBStatic::GetGameIndex(), 2);
    }
    else
    {
        // 101 is the value before a table is chosen. It is static state, so a 1001 left over from
        // an earlier case would fail here.
        EXPECT_EQ(Services::OBStatic::GetMaxPoints(), 101) << "a finished game chooses no table";
    }
    // A user with a saved game is not renamed
    EXPECT_TRUE(player.Username().empty());
}

// The comparison is strict and covers each side: 620 and 980 are below 1001 and resume, exactly
// 1001 already counts as finished, and 1040 is past it. A score of 0 to 0 still resumes, because
// the active flag marks the saved game and not the points.
INSTANTIATE_TEST_SUITE_P(
    Scores, LoadingControllerResume,
    ::testing::Values(ResumeCase{"BothBelow", 620, 980, 1001, LoadingState::Gameplay, 6.0},
                      ResumeCase{"NothingScoredYet", 0, 0, 1001, LoadingState::Gameplay, 6.0},
                      ResumeCase{"UsReachedIt", 1001, 300, 1001, LoadingState::Lobby, 2.0},
                      ResumeCase{"TheyPassedIt", 120, 1040, 1001, LoadingState::Lobby, 2.0}),
    TestSupport::NamedBy([](const ResumeCase& c) { return c.name; }));

TEST_F(LoadingController, OnlyTheFirstReconnectIsDecidedOn)
{
    network.OnMessage(WebsocketEvents::Reconnect, Reconnect(false));
    Make().Initialize();
    scene.Step(1.0);
    // This arrives one second in, before the decision is due, and with 10 and 20 of 501 it would
    // resume a game if it replaced the first message.
    network.OnMessage(WebsocketEvents::Reconnect, Reconnect(true, 10, 20, 501));
    scene.Step(3.0);

    EXPECT_EQ(controller->State(), LoadingState::Lobby);
    EXPECT_EQ(ViewTest::IndexOf(log, "GameplayScreen init"), -1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "LobbyScreen init"), 1);
}

TEST_F(LoadingController, HandingOverToAResumedGameUnmutesStartsTheMusicAndAsksToContinue)
{
    network.OnMessage(WebsocketEvents::Reconnect, Reconnect(true, 100, 80, 501));
    Make().Initialize();
    scene.Step(2.6);
    // Clearing here leaves just the sounds made by the handover for the check below.
    sounds.clear();

    controller->DeInitialize();
    scene.Step(0.5);

    EXPECT_FALSE(sound.isSoundMuted);
    EXPECT_FALSE(sound.isMusicMuted);
    EXPECT_EQ(sounds, (std::vector<std::string>{"music on"}));
    EXPECT_EQ(CurrentPopupName(), "ContinueGamePopup");
}

TEST_F(LoadingController, HandingOverToTheLobbyWithTheMusicOffStartsNothingAndAsksNothing)
{
    // The toggle switches the music off, so the unmuting at the handover has nothing to start.
    sound.ChangeMusicVolume();
    network.OnMessage(WebsocketEvents::Reconnect, Reconnect(false));
    Make().Initialize();
    scene.Step(2.1);

    controller->DeInitialize();
    scene.Step(0.5);

    EXPECT_FALSE(sound.isSoundMuted);
    EXPECT_EQ(sounds, std::vector<std::string>{});
    EXPECT_EQ(popups->Current(), nullptr);
}

// The set-up matches the handover of a resumed game, 100 and 80 of 501 after 2.6 seconds, so the
// Ending argument alone makes the difference: the music stays muted and no popup asks to continue.
TEST_F(LoadingController, GoingWithTheSceneHandsOverToNobody)
{
    network.OnMessage(WebsocketEvents::Reconnect, Reconnect(true, 100, 80, 501));
    Make().Initialize();
    scene.Step(2.6);

    controller->DeInitialize(LoadingScreenController::Ending::WithTheScene);
    scene.Step(0.5);

    EXPECT_TRUE(sound.isMusicMuted);
    EXPECT_EQ(sounds, std::vector<std::string>{});
    EXPECT_EQ(popups->Current(), nullptr);
}

TEST_F(LoadingController, ALoadingScreenGoneBeforeTheDecisionDecidesNothing)
{
    network.OnMessage(WebsocketEvents::Reconnect, Reconnect(false));
    Make().Initialize();
    scene.Step(1.0);

    // The controller object stays alive, so DeInitialize itself has to cancel the pending
    // decision. The clock then runs to 3.0 seconds, past the point where the user would be named
    // and the lobby opened.
    controller->DeInitialize(LoadingScreenController::Ending::WithTheScene);
    scene.Step(2.0);

    EXPECT_EQ(screens->CurrentScreenState(), State::Loading);
    EXPECT_TRUE(player.Username().empty());
}

TEST_F(LoadingController, AMissingTextTableKeepsTheCurrentLanguageAndTheStartGoesOn)
{
    // Declared before the controller that uses its localization, so it is destroyed after it.
    ViewTest::TextsWithout texts{"Localization(French)"};
    player.SetAppLanguage(1);
    network.OnMessage(WebsocketEvents::Reconnect, Reconnect(false));
    LoadingScreenController loading(AppServicesWith(texts.Controller()));

    // Language 1 asks for the missing French table; the failure has to stay inside Initialize, or
    // the wait for the lobby would not go on.
    EXPECT_NO_THROW(loading.Initialize());
    scene.Step(2.1);

    EXPECT_EQ(texts.Controller().Language().Value(), Localization::LocalizationLanguage::English);
    EXPECT_EQ(screens->CurrentScreenState(), State::Lobby);
}
