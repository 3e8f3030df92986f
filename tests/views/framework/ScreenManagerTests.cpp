#include "views/framework/RecordingViews.h"
#include "views/framework/ScreenManager.h"
#include "views/framework/ViewTestScene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Views;
using ViewTest::IndexOf;
using State = ScreenManager::ScreenState;

namespace
{
struct ScreenScene
{
    ScreenScene()
    {
        screensLayer = scene.stage.Root().Add<Platform::UI::Node>();
        screensLayer->Stretch();
        for (const char* name : {"Screens/NicknameScreen", "Screens/LobbyScreen", "Screens/GameplayScreen"})
        {
            ViewTest::RegisterRecording<ViewTest::RecordingScreen>(scene.templates, scene.context, name, log);
        }
        // The loading screen is part of the scene from the start, fully shown.
        loading = screensLayer->Add<ViewTest::RecordingScreen>(scene.context, "LoadingScreen", log);
        loading->SetAlpha(1.0f);
        loading->SetBlocksTouches(true);
        loading->Initialize(nullptr);
        log.clear();
        manager = std::make_unique<ScreenManager>(scene.templates, *screensLayer);
    }

    // Brings the manager to a state through the transitions the game uses.
    void Reach(State state)
    {
        if (state == State::Loading)
        {
            return;
        }
        if (state == State::Gameplay)
        {
            manager->LoadingToGameplayTransition();
        }
        else
        {
            manager->LoadingToLobbyTransition();
            if (state == State::Nickname)
            {
                scene.Step(1.0);
                manager->LobbyToNicknameTransition();
            }
        }
        scene.Step(1.0);
        log.clear();
    }

    // The log outlives the scene, whose views write into it until they are gone.
    ViewTest::Log log;
    ViewTest::ViewTestScene scene;
    Platform::UI::Node* screensLayer = nullptr;
    ViewTest::RecordingScreen* loading = nullptr;
    std::unique_ptr<ScreenManager> manager;
};

class ScreenTransitions : public ::testing::Test, public ScreenScene
{
};

struct TransitionCase
{
    const char* name;
    State from;
    State to;
    std::function<ViewTask(ScreenManager&)> run;
};

const char* ScreenName(State state)
{
    switch (state)
    {
    case State::Loading:
        return "LoadingScreen";
    case State::Nickname:
        return "NicknameScreen";
    case State::Lobby:
        return "LobbyScreen";
    case State::Gameplay:
        return "GameplayScreen";
    }
    return "";
}
} // namespace

TEST(ScreenManager, EachTransitionSetsTheStateThenHidesTheOldScreenWhileTheNewOneIsMadeInitialisedAndShown)
{
    const std::vector<TransitionCase> cases = {
        {"LoadingToLobby", State::Loading, State::Lobby,
         [](ScreenManager& m)
         {
             return m.LoadingToLobbyTransition();
         }},
        {"LoadingToNickname", State::Loading, State::Nickname,
         [](ScreenManager& m)
         {
             return m.LoadingToNicknameTransition();
         }},
        {"LobbyToGameplay", State::Lobby, State::Gameplay,
         [](ScreenManager& m)
         {
             return m.LobbyToGameplayTransition();
         }},
        {"LobbyToNickname", State::Lobby, State::Nickname,
         [](ScreenManager& m)
         {
             return m.LobbyToNicknameTransition();
         }},
        {"NicknameToLobby", State::Nickname, State::Lobby,
         [](ScreenManager& m)
         {
             return m.NicknameToLobbyTransition();
         }},
        {"GameplayToLobby", State::Gameplay, State::Lobby,
         [](ScreenManager& m)
         {
             return m.GameplayToLobbyTransition();
         }},
    };
    for (const auto& transition : cases)
    {
        SCOPED_TRACE(transition.name);
        ScreenScene fixture; // a fresh scene for each case
        fixture.Reach(transition.from);
        BaseScreen* old =
            transition.from == State::Loading ? fixture.loading : fixture.manager->Screen(transition.from);
        ASSERT_NE(old, nullptr);
        const std::string oldName = ScreenName(transition.from);
        const std::string newName = ScreenName(transition.to);

        // When the transition starts
        const ViewTask task = transition.run(*fixture.manager);

        // Then the state is the new one at once, the old screen hides and the new one is
        // initialised and showing, both at the same time
        EXPECT_EQ(fixture.manager->CurrentScreenState(), transition.to);
        EXPECT_EQ(fixture.log, (ViewTest::Log{oldName + " hide", newName + " init", newName + " show"}));
        BaseScreen* shown = fixture.manager->Screen(transition.to);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Name(), newName);
        EXPECT_FALSE(old->IsTouchInputEnabled()) << "a screen on its way out takes no taps";
        EXPECT_FALSE(shown->IsTouchInputEnabled()) << "touches come at the end of the show";
        EXPECT_TRUE(task.IsPending());

        fixture.scene.Step(0.2);
        EXPECT_GT(old->Alpha(), 0.0f);
        EXPECT_LT(old->Alpha(), 1.0f);
        EXPECT_GT(shown->Alpha(), 0.0f);

        fixture.scene.Step(0.25);
        // Then the old one is gone and the new one fully shown, taking touches
        EXPECT_TRUE(task.IsFinished());
        EXPECT_EQ(fixture.manager->Screen(transition.from), nullptr);
        EXPECT_EQ(fixture.screensLayer->ChildCount(), 1u);
        EXPECT_FLOAT_EQ(shown->Alpha(), 1.0f);
        EXPECT_TRUE(shown->IsTouchInputEnabled());
        EXPECT_LT(IndexOf(fixture.log, oldName + " hidden"), IndexOf(fixture.log, oldName + " deinit"));
    }
}

TEST_F(ScreenTransitions, LoadingToGameplayKeepsTheLoadingScreenUntilTheGameplayScreenHasShown)
{
    // When the resumed game goes straight to the table
    const ViewTask task = manager->LoadingToGameplayTransition();

    // Then the gameplay screen comes in beneath the loading screen, which stays as it is
    BaseScreen* gameplay = manager->Screen(State::Gameplay);
    ASSERT_NE(gameplay, nullptr);
    EXPECT_LT(gameplay->SiblingIndex(), loading->SiblingIndex());
    EXPECT_EQ(manager->CurrentScreenState(), State::Loading);
    EXPECT_EQ(log, (ViewTest::Log{"GameplayScreen init", "GameplayScreen show"}));

    scene.Step(0.3);
    EXPECT_FLOAT_EQ(loading->Alpha(), 1.0f);
    EXPECT_EQ(manager->CurrentScreenState(), State::Loading);

    // Then, once its show has finished, the state changes and the loading screen starts hiding
    scene.Step(0.15);
    EXPECT_TRUE(task.IsFinished());
    EXPECT_EQ(manager->CurrentScreenState(), State::Gameplay);
    EXPECT_LT(IndexOf(log, "GameplayScreen shown"), IndexOf(log, "LoadingScreen hide"));

    scene.Step(0.5);
    EXPECT_EQ(screensLayer->ChildCount(), 1u);
    EXPECT_EQ(screensLayer->Child(0), gameplay);
}

TEST_F(ScreenTransitions, AMissingTemplateFailsTheShowAfterTheStateHasChanged)
{
    Platform::UI::TemplateRegistry empty;
    ScreenManager withoutScreens(empty, *screensLayer);

    const ViewTask task = withoutScreens.LoadingToLobbyTransition();

    EXPECT_TRUE(task.IsFailed());
    EXPECT_NE(task.ErrorMessage().find("Screens/LobbyScreen"), std::string::npos) << task.ErrorMessage();
    EXPECT_EQ(withoutScreens.CurrentScreenState(), State::Lobby);
}

TEST_F(ScreenTransitions, GoingBackAndForthQuicklyDestroysEveryOldScreenAndKeepsTheNewest)
{
    Reach(State::Lobby);

    manager->LobbyToGameplayTransition();
    scene.Step(0.1);
    manager->GameplayToLobbyTransition();
    scene.Step(1.0);

    ASSERT_EQ(screensLayer->ChildCount(), 1u);
    EXPECT_EQ(screensLayer->Child(0), manager->Screen(State::Lobby));
    EXPECT_EQ(manager->Screen(State::Gameplay), nullptr);
    EXPECT_EQ(manager->CurrentScreenState(), State::Lobby);
}

TEST_F(ScreenTransitions, ARepeatedTransitionLeavesOneScreenOfItsKind)
{
    // Given the gameplay screen, left twice before its hide is over (two answers that each go back
    // to the lobby)
    Reach(State::Lobby);
    manager->LobbyToGameplayTransition();
    scene.Step(1.0);

    manager->GameplayToLobbyTransition();
    scene.Step(0.1);
    manager->GameplayToLobbyTransition();
    scene.Step(1.0);

    // Then one lobby remains, the newest, and the first one was let go of
    ASSERT_EQ(screensLayer->ChildCount(), 1u);
    EXPECT_EQ(screensLayer->Child(0), manager->Screen(State::Lobby));
    EXPECT_EQ(manager->CurrentScreenState(), State::Lobby);
}
