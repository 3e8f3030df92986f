#include "views/gameplay/GameplayScreen.h"

#include "GameplayTestSupport.h"

#include "platform/system/Lifecycle.h"
#include "platform/ui/Button.h"
#include "views/widgets/SettingsButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using GameplayTest::RecordingTableView;
using GameplayTest::WebsocketEvents;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Views::Gameplay::GameplayScreen;
using Views::Gameplay::GameplayScreenController;

namespace
{
// A widget of the screen by its path below the screen's unnamed content node.
template <typename T = Platform::UI::Node> T& At(const GameplayScreen& screen, const std::string& path)
{
    const std::size_t slash = path.find('/');
    Platform::UI::Node* first = screen.FindDescendant(path.substr(0, slash));
    T* found = nullptr;
    if (first)
    {
        found = dynamic_cast<T*>(slash == std::string::npos ? first : first->Find(path.substr(slash + 1)));
    }
    if (!found)
    {
        throw std::runtime_error("nothing of that kind at " + path);
    }
    return *found;
}

class GameplayScreenTest : public ::testing::Test
{
protected:
    // The screen as the screen manager makes it: initialised, then shown.
    GameplayScreen& Open()
    {
        screen = bed.screensLayer->Add<GameplayScreen>(
            bed.scene.context, std::make_unique<GameplayScreenController>(bed.AppServices()));
        screen->Initialize(nullptr);
        screen->Show();
        bed.scene.Step(0.5);
        bed.sounds.clear();
        return *screen;
    }

    Platform::UI::Button& Find(const std::string& path) const
    {
        return At<Platform::UI::Button>(*screen, path);
    }
    Platform::UI::Button& SettingsButton() const { return Find("_container/_settingsButton"); }
    Platform::UI::Button& LeaveButton() const { return Find("_settingsPanel/_leaveButton"); }
    Platform::UI::Button& HelpButton() const { return Find("_settingsPanel/_helpButton"); }
    Views::Widgets::SettingsButton& Switch(const std::string& name) const
    {
        return At<Views::Widgets::SettingsButton>(*screen, "_settingsPanel/" + name);
    }
    float ContainerX() const { return screen->Container().AnchoredPosition().X; }

    RecordingTableView* Table() const { return dynamic_cast<RecordingTableView*>(screen->TableView()); }
    std::vector<RecordingTableView*> TablesInContainer() const
    {
        std::vector<RecordingTableView*> tables;
        for (const auto& child : screen->Container().Children())
        {
            if (auto* table = dynamic_cast<RecordingTableView*>(child.get()); table && !table->IsDestroyed())
            {
                tables.push_back(table);
            }
        }
        return tables;
    }

    void JoinRoom()
    {
        bed.network.Publish<Network::Data::JoinRoomBody>(WebsocketEvents::JoinRoom);
        bed.scene.Frame();
    }
    void Deal()
    {
        bed.network.Publish<Network::Data::GetCardsBody>(WebsocketEvents::GetCards);
        bed.scene.Frame();
    }

    GameplayTest::GameplayTestBed bed;
    GameplayScreen* screen = nullptr;
};
} // namespace

TEST_F(GameplayScreenTest, TheSettingsButtonSlidesTheContainerToUncoverTheMenuAndBack)
{
    Open();
    ASSERT_EQ(screen->CurrentState(), GameplayScreen::State::Game);
    EXPECT_FALSE(bed.scene.IsTappable(LeaveButton())) << "the felt covers the menu";

    // When the settings button is tapped
    bed.scene.Tap(SettingsButton());

    // Then it clicks and the container slides left by the menu's width over 0.4 s
    EXPECT_EQ(screen->CurrentState(), GameplayScreen::State::Settings);
    EXPECT_EQ(bed.ButtonClicks(), 1u);
    bed.scene.Step(0.2);
    EXPECT_LT(ContainerX(), 0.0f);
    EXPECT_GT(ContainerX(), -GameplayScreen::SettingsPanelWidth);
    bed.scene.Step(0.2);
    EXPECT_FLOAT_EQ(ContainerX(), -GameplayScreen::SettingsPanelWidth);
    EXPECT_TRUE(bed.scene.IsTappable(LeaveButton()));
    EXPECT_TRUE(bed.scene.IsTappable(HelpButton()));
    EXPECT_TRUE(bed.scene.IsTappable(SettingsButton())) << "the button moved with the container";

    // When it is tapped again, the menu closes
    bed.scene.Tap(SettingsButton());
    bed.scene.Step(0.4);
    EXPECT_EQ(screen->CurrentState(), GameplayScreen::State::Game);
    EXPECT_FLOAT_EQ(ContainerX(), 0.0f);
    EXPECT_EQ(bed.ButtonClicks(), 2u);
}

// While the screen fades in over the lobby its felt is see-through: the closed menu beneath it is
// not drawn then, nor at any time it is closed, so it never shows through the table.
TEST_F(GameplayScreenTest, TheClosedMenuIsNotDrawnBeneathTheFadingTable)
{
    screen = bed.screensLayer->Add<GameplayScreen>(
        bed.scene.context, std::make_unique<GameplayScreenController>(bed.AppServices()));
    screen->Initialize(nullptr);
    screen->Show();
    const auto& menu = At<Platform::UI::Node>(*screen, "_settingsPanel");
    bed.scene.Step(0.2);
    EXPECT_FALSE(menu.IsVisible()) << "mid-fade";
    bed.scene.Step(0.3);
    EXPECT_FALSE(menu.IsVisible());

    bed.scene.Tap(SettingsButton());
    EXPECT_TRUE(menu.IsVisible()) << "the menu slides into view";
    bed.scene.Step(0.4);
    bed.scene.Tap(SettingsButton());
    bed.scene.Step(0.2);
    EXPECT_TRUE(menu.IsVisible()) << "still sliding away";
    bed.scene.Step(0.25);
    EXPECT_FALSE(menu.IsVisible());
}

TEST_F(GameplayScreenTest, ATapDuringTheSlideStopsItAndSlidesBackFromWhereItIs)
{
    Open();
    bed.scene.Tap(SettingsButton());
    bed.scene.Step(0.2);
    const float halfway = ContainerX();

    bed.scene.Tap(SettingsButton());
    bed.scene.Step(0.1);

    // The container heads back at once instead of going on to the open position
    EXPECT_GT(ContainerX(), halfway);
    bed.scene.Step(0.3);
    EXPECT_FLOAT_EQ(ContainerX(), 0.0f);
    EXPECT_EQ(screen->CurrentState(), GameplayScreen::State::Game);
}

TEST_F(GameplayScreenTest, LeaveAndHelpCloseTheMenuFirstThenOfferTheirPopup)
{
    const std::pair<const char*, const char*> cases[] = {{"_leaveButton", "LeaveGamePopup"},
                                                         {"_helpButton", "RulesPopup"}};
    for (const auto& [button, popup] : cases)
    {
        SCOPED_TRACE(button);
        GameplayTest::GameplayTestBed local;
        auto* view = local.screensLayer->Add<GameplayScreen>(
            local.scene.context, std::make_unique<GameplayScreenController>(local.AppServices()));
        view->Initialize(nullptr);
        view->Show();
        local.scene.Step(0.5);
        local.scene.Tap(At(*view, "_container/_settingsButton"));
        local.scene.Step(0.4);

        // When the menu's button is tapped
        local.scene.Tap(At(*view, std::string("_settingsPanel/") + button));

        // Then the menu closes, and only once it has the popup is asked for
        EXPECT_EQ(view->CurrentState(), GameplayScreen::State::Game);
        local.scene.Step(0.3);
        EXPECT_TRUE(local.popups->IsQueueEmpty());
        local.scene.Step(0.1);
        EXPECT_FLOAT_EQ(view->Container().AnchoredPosition().X, 0.0f);
        ASSERT_NE(local.popups->Current(), nullptr);
        EXPECT_EQ(local.popups->Current()->Name(), popup);
        EXPECT_EQ(local.ButtonClicks(), 2u) << "the settings button, then the menu's button";
    }
}

TEST_F(GameplayScreenTest, TheSwitchesShowTheStoredLevelsSilentlyAndToggleThemWhenTapped)
{
    // Given the music switched off earlier, the sound on
    bed.preferences.SetFloat(Services::SoundManager::MusicVolumeKey, 0.0);
    Open();

    // Then the switches show that, and opening the screen made no sound
    EXPECT_FALSE(Switch("_musicButton").IsClicked());
    EXPECT_TRUE(Switch("_soundButton").IsClicked());
    EXPECT_THAT(bed.sounds, IsEmpty());

    // When both are tapped in the open menu
    bed.scene.Tap(SettingsButton());
    bed.scene.Step(0.4);
    bed.scene.Tap(Switch("_musicButton").Button());
    bed.scene.Tap(Switch("_soundButton").Button());

    // Then the music is back on, the sound off, each with a click
    EXPECT_TRUE(Switch("_musicButton").IsClicked());
    EXPECT_FALSE(Switch("_soundButton").IsClicked());
    EXPECT_GT(bed.sound.BgMusicVolume(), 0.0);
    EXPECT_DOUBLE_EQ(bed.sound.SFXSoundVolume(), 0.0);
    EXPECT_EQ(bed.ButtonClicks(), 3u)
        << "the settings button and both switches (the sound goes off after its click)";
}

TEST_F(GameplayScreenTest, ADealClosesTheOpenMenuWithAClickAndLocksTheSettingsButtonWhileItIsDealt)
{
    // Given the menu open
    Open();
    JoinRoom();
    bed.scene.Tap(SettingsButton());
    bed.scene.Step(0.4);
    bed.sounds.clear();

    // When the cards are dealt
    Deal();

    // Then the menu closes as the button would, with its click, and the button is locked
    EXPECT_EQ(screen->CurrentState(), GameplayScreen::State::Game);
    EXPECT_EQ(bed.ButtonClicks(), 1u);
    EXPECT_FALSE(SettingsButton().IsInteractable());
    bed.scene.Step(0.4);
    EXPECT_FLOAT_EQ(ContainerX(), 0.0f);

    // A tap while locked does nothing
    bed.scene.Tap(SettingsButton());
    EXPECT_EQ(screen->CurrentState(), GameplayScreen::State::Game);
    EXPECT_EQ(bed.ButtonClicks(), 1u);

    // And 5.2 s after the deal the button works again
    bed.scene.Step(5.2 - 0.4 - 2.0 / 60.0 - 0.05);
    EXPECT_FALSE(SettingsButton().IsInteractable());
    bed.scene.Step(0.1);
    EXPECT_TRUE(SettingsButton().IsInteractable());
}

TEST_F(GameplayScreenTest, ADealWithTheMenuClosedOnlyLocksTheButton)
{
    Open();
    JoinRoom();

    Deal();

    EXPECT_THAT(bed.sounds, IsEmpty());
    EXPECT_FALSE(SettingsButton().IsInteractable());
    EXPECT_FLOAT_EQ(ContainerX(), 0.0f);
}

// The locked button does not invite a tap that it would ignore: its icon dims for the lock.
TEST_F(GameplayScreenTest, TheLockedSettingsButtonShowsThatItIsLocked)
{
    Open();
    JoinRoom();
    const auto& icon = At<Platform::UI::Picture>(*screen, "_container/_settingsButton/_icon");
    const float unlockedAlpha = icon.GetColor().A;

    Deal();
    EXPECT_EQ(SettingsButton().State(), Platform::UI::ButtonState::Disabled);
    EXPECT_LT(icon.GetColor().A, 0.5f * unlockedAlpha);

    bed.scene.Step(5.3);
    EXPECT_EQ(SettingsButton().State(), Platform::UI::ButtonState::Normal);
    EXPECT_FLOAT_EQ(icon.GetColor().A, unlockedAlpha);
}

TEST_F(GameplayScreenTest, ASecondDealKeepsTheButtonLockedForItsOwnWholeDelay)
{
    Open();
    JoinRoom();
    Deal();
    bed.scene.Step(3.0);

    // A new deal (everyone passed twice) arrives while the first still locks the button
    bed.network.Publish<Network::Data::GetCardsBody>(WebsocketEvents::GetCards);
    bed.scene.Frame();
    bed.scene.Step(3.0);

    EXPECT_FALSE(SettingsButton().IsInteractable())
        << "the first deal's unlock must not cut the second short";
    bed.scene.Step(2.5);
    EXPECT_TRUE(SettingsButton().IsInteractable());
}

TEST_F(GameplayScreenTest, AJoinRoomPutsANewTableAboveTheFelt)
{
    Open();

    JoinRoom();

    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(Table()->SiblingIndex(), GameplayScreen::TableSiblingIndex);
    EXPECT_EQ(screen->Container().Child(0)->Name(), "_background");
    EXPECT_GT(SettingsButton().SiblingIndex(), Table()->SiblingIndex());
    EXPECT_TRUE(Table()->IsInitialized());
    EXPECT_THAT(bed.log, ElementsAre("TableView 1 init"));
}

TEST_F(GameplayScreenTest, ANewTableReplacesTheOldOneOnlyOnceItHasBeenOnScreenForItsSecondOfHiding)
{
    // Given a game on its table
    Open();
    JoinRoom();
    Platform::UI::NodeHandle<RecordingTableView> first = Table();
    ASSERT_TRUE(first);

    // When the next game's JoinRoom arrives
    JoinRoom();

    // Then the old table hides and stays on screen for a second, and no new one is made yet
    bed.scene.Step(0.9);
    ASSERT_TRUE(first);
    EXPECT_THAT(TablesInContainer(), ElementsAre(first.Get()));
    EXPECT_TRUE(first->IsVisibleInTree());

    // And then it is destroyed and the new one takes its place
    bed.scene.Step(0.15);
    EXPECT_FALSE(first);
    ASSERT_EQ(TablesInContainer().size(), 1u);
    RecordingTableView* second = TablesInContainer().front();
    EXPECT_EQ(second->Number(), 2);
    EXPECT_EQ(second, Table());
    EXPECT_EQ(second->SiblingIndex(), GameplayScreen::TableSiblingIndex);
    EXPECT_THAT(bed.log, ElementsAre("TableView 1 init", "TableView 1 hide", "TableView 1 hidden",
                                     "TableView 1 deinit", "TableView 2 init"));
}

TEST_F(GameplayScreenTest, ATableWhoseHideFailsStillGoesAndTheNextTableComes)
{
    // Given a game on a table whose hide breaks
    Open();
    JoinRoom();
    Platform::UI::NodeHandle<RecordingTableView> first = Table();
    ASSERT_TRUE(first);
    first->BreakItsHide();

    // When the next game's JoinRoom arrives and the hide's second has passed
    JoinRoom();
    bed.scene.Step(1.1);

    // Then the old table is gone all the same and the new one is there
    EXPECT_FALSE(first);
    ASSERT_EQ(TablesInContainer().size(), 1u);
    EXPECT_EQ(TablesInContainer().front(), Table());
    EXPECT_EQ(Table()->Number(), 2);
    EXPECT_THAT(bed.log, ElementsAre("TableView 1 init", "TableView 1 hide", "TableView 1 deinit",
                                     "TableView 2 init"));
}

TEST_F(GameplayScreenTest, TwoJoinRoomsInQuickSuccessionLeaveOneTable)
{
    Open();
    JoinRoom();
    JoinRoom();
    bed.scene.Step(0.5);
    JoinRoom();
    bed.scene.Step(2.0);

    // One table, the third, made once the first had gone
    ASSERT_EQ(TablesInContainer().size(), 1u);
    EXPECT_EQ(TablesInContainer().front(), Table());
    EXPECT_EQ(Table()->Number(), 2);
    EXPECT_EQ(bed.tablesMade, 2);
}

TEST_F(GameplayScreenTest, FindRoomRemovesTheTableAfterItsHide)
{
    Open();
    JoinRoom();
    Platform::UI::NodeHandle<RecordingTableView> table = Table();

    bed.network.OnMessage(WebsocketEvents::FindRoom, std::make_shared<Network::Data::JoinRoomBody>());
    bed.scene.Frame();
    bed.scene.Step(0.5);
    EXPECT_TRUE(table);
    bed.scene.Step(0.6);

    EXPECT_TRUE(TablesInContainer().empty());
    EXPECT_EQ(screen->TableView(), nullptr);
    EXPECT_THAT(bed.log, ElementsAre("TableView 1 init", "TableView 1 hide", "TableView 1 hidden",
                                     "TableView 1 deinit"));
}

TEST_F(GameplayScreenTest, TheBackKeyOffersToLeaveAndClosesThatOfferOnTheNextPress)
{
    Open();
    JoinRoom();

    bed.scene.PressBack();
    bed.scene.Step(0.5);
    ASSERT_NE(bed.popups->Current(), nullptr);
    EXPECT_EQ(bed.popups->Current()->Name(), "LeaveGamePopup");
    EXPECT_EQ(bed.ButtonClicks(), 1u);

    // The next press closes that popup (the popup layer's job) and offers nothing new
    bed.scene.PressBack();
    bed.scene.Step(0.5);
    EXPECT_TRUE(bed.popups->IsQueueEmpty());
    EXPECT_EQ(bed.PopupNamed("LeaveGamePopup"), nullptr);
    EXPECT_EQ(bed.ButtonClicks(), 1u);
}

TEST_F(GameplayScreenTest, TheBackKeyAfterTheGameEndOnlyClicks)
{
    Open();
    JoinRoom();
    bed.network.Publish<Network::Data::GameEndBody>(WebsocketEvents::GameEnd);
    bed.scene.Frame();

    bed.scene.PressBack();
    bed.scene.Step(0.5);

    EXPECT_TRUE(bed.popups->IsQueueEmpty());
    EXPECT_EQ(bed.ButtonClicks(), 1u);
}

TEST_F(GameplayScreenTest, TheBackKeyIsIgnoredWhileTheScreenIsOnItsWayOut)
{
    Open();
    screen->Hide();
    bed.scene.Frame();

    bed.scene.PressBack();
    bed.scene.Step(0.5);

    EXPECT_TRUE(bed.popups->IsQueueEmpty());
    EXPECT_THAT(bed.sounds, IsEmpty());
}

TEST_F(GameplayScreenTest, LosingFocusStopsTheMusicAndRegainingItStartsItAgain)
{
    Open();

    bed.scene.lifecycle.NotifyFocus(false);
    bed.scene.lifecycle.NotifyFocus(true);

    EXPECT_THAT(bed.sounds, ElementsAre("music off", "music on"));
}

TEST_F(GameplayScreenTest, TheScreenFadesInTakingTouchesOnlyAtTheEndAndFadesOutIgnoringThemAtOnce)
{
    screen = bed.screensLayer->Add<GameplayScreen>(
        bed.scene.context, std::make_unique<GameplayScreenController>(bed.AppServices()));
    screen->Initialize(nullptr);
    EXPECT_FLOAT_EQ(screen->Alpha(), 0.0f);

    screen->Show();
    bed.scene.Step(0.3);
    EXPECT_GT(screen->Alpha(), 0.0f);
    EXPECT_FALSE(bed.scene.IsTappable(SettingsButton()));
    bed.scene.Step(0.15);
    EXPECT_FLOAT_EQ(screen->Alpha(), 1.0f);
    EXPECT_TRUE(bed.scene.IsTappable(SettingsButton()));

    screen->Hide();
    bed.scene.Frame();
    EXPECT_FALSE(bed.scene.IsTappable(SettingsButton()));
    bed.scene.Step(0.45);
    EXPECT_FLOAT_EQ(screen->Alpha(), 0.0f);
    EXPECT_FALSE(screen->IsDrawingEnabled());
}

TEST_F(GameplayScreenTest, ADeInitialisedScreenMakesNoMoreTables)
{
    Open();
    screen->DeInitialize();

    JoinRoom();
    bed.scene.Step(0.1);
    bed.scene.PressBack();
    bed.scene.lifecycle.NotifyFocus(false);

    EXPECT_EQ(screen->TableView(), nullptr);
    EXPECT_TRUE(bed.popups->IsQueueEmpty());
    EXPECT_THAT(bed.sounds, IsEmpty());
}
