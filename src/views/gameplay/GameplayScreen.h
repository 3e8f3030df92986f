#pragma once

#include "common/SelfDestructiveEvent.h"
#include "common/Subscription.h"
#include "platform/loop/Timers.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/NodeHandle.h"
#include "views/framework/BaseScreen.h"
#include "views/gameplay/GameplayScreenController.h"

#include <functional>
#include <memory>

namespace Platform::UI
{
class Button;
class Picture;
} // namespace Platform::UI

namespace Views::Widgets
{
class SettingsButton;
}

namespace Views::Gameplay
{

// The screen a game is played on. The table of the current game sits on the felt of a content
// container; a settings button at the top right slides the container to the left to uncover a
// menu panel beneath it (music and sound switches, the rules, leaving the game). A new table
// replaces the old one on every JoinRoom; every deal closes the menu and locks its button while
// the cards are dealt. The back key offers to leave the game.
class GameplayScreen : public BaseScreen
{
public:
    static constexpr const char* ViewName = "GameplayScreen";
    static constexpr const char* TableViewPath = "Views/TableView";
    // The table goes between the felt and the screen's own buttons.
    static constexpr std::size_t TableSiblingIndex = 1;
    static constexpr double SlideDuration = 0.4;
    static constexpr float SettingsPanelWidth = 520.0f;

    // Whether the menu panel is closed (Game) or open (Settings).
    enum class State
    {
        Game = 0,
        Settings = 1,
    };

    GameplayScreen(ViewContext& context, std::unique_ptr<GameplayScreenController> controller);

    // What is on screen, for the table and for tests.
    State CurrentState() const { return _state; }
    BaseView* TableView() const { return _tableView.Get(); }
    Platform::UI::Node& Container() const { return *_container; }
    Platform::UI::Button& SettingsButton() const { return *_settingsButton; }

    // Every deal: the settings button is locked for delay seconds and an open menu closes (with
    // the button's click, as if it had been tapped).
    void CloseSettings(float delay);

protected:
    ViewTask show(Callback beforeShow, Callback afterShow) override;
    ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    // Locks the settings button, and shows that it is locked, or unlocks it.
    void LockSettingsButton(bool locked);
    // Building the screen's widgets.
    void BuildSettingsPanel(Platform::UI::Node& content);
    void BuildContainer(Platform::UI::Node& content);
    void BindViews();

    // The menu's slide.
    void SettingsButtonHandler();
    void SlideTo(State state, std::function<void()> then = {});

    // The table of the current game.
    void ReplaceTableView();
    void RemoveTableView();
    void RetireTableView();
    void CreateTableView();

    // Per frame and on focus changes.
    void CheckBackKey();

    std::unique_ptr<GameplayScreenController> _controller;
    Common::SelfDestructiveEvent<> _bindViews;
    Common::Subscription _onJoinRoom;
    Common::Subscription _onFindRoom;
    Common::Subscription _onGetCards;
    Common::Subscription _onFocusChanged;

    Platform::UI::Picture* _settingsPanel = nullptr;
    Platform::UI::Node* _container = nullptr;
    Platform::UI::Button* _settingsButton = nullptr;
    Platform::UI::Button* _leaveButton = nullptr;
    Platform::UI::Button* _helpButton = nullptr;
    Widgets::SettingsButton* _musicButton = nullptr;
    Widgets::SettingsButton* _soundButton = nullptr;

    Platform::UI::NodeHandle<BaseView> _tableView;
    // The old table's way out (its hide, then its destruction), which a new table waits for.
    ViewTask _tableRetired;
    // Which table change is the latest: a replacement still waiting for the old table's hide
    // makes no table once a later change has begun.
    unsigned _tableChange = 0;

    State _state = State::Game;
    Platform::TweenHandle _settingsAnimation;
    Platform::TimerHandle _settingsUnlock;
    Platform::UI::Picture* _settingsIcon = nullptr;
    double _showHideDuration = 0.4;
};

} // namespace Views::Gameplay
