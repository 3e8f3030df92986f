#pragma once

#include "common/SelfDestructiveEvent.h"
#include "platform/graphics/Color.h"
#include "views/framework/BasePopup.h"
#include "views/gameplay/GameResultPopupController.h"

#include <memory>

namespace Platform::UI
{
class Button;
class Label;
class Picture;
} // namespace Platform::UI

namespace Views::Gameplay
{

class GameResultBaner;

// The end of the game: the outcome on a large banner and both teams' final totals; a few seconds
// later the totals slide away and the question of another game slides in, with replay and leave.
class GameResultPopup : public Views::BasePopup
{
public:
    static constexpr const char* ViewName = "GameResultPopup";
    // How long the final score stands before the replay question slides in.
    static constexpr double ScoreShownFor = 5.0;

    GameResultPopup(Views::ViewContext& context, std::unique_ptr<GameResultPopupController> controller);

protected:
    Views::ViewTask show(Callback beforeShow, Callback afterShow) override;
    Views::ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const Views::IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override {}

private:
    void BuildScorePanel(Views::ViewContext& context);
    void BuildReplayPanel(Views::ViewContext& context);
    void BindViews();
    void SlideToReplay();

    std::unique_ptr<GameResultPopupController> _controller;
    Common::SelfDestructiveEvent<> _bindViews;
    Platform::UI::Node* _scorePanel = nullptr;
    Platform::UI::Node* _replayPanel = nullptr;
    GameResultBaner* _gameResultBaner = nullptr;
    Platform::UI::Label* _usPointsText = nullptr;
    Platform::UI::Label* _themPointsText = nullptr;
    Platform::UI::Picture* _backgroundImage = nullptr;
    Platform::UI::Picture* _middleImage = nullptr;
    Platform::Color _winColor = Platform::Color::Hex(0x3DBB6B);
    Platform::Color _loseColor = Platform::Color::Hex(0xD9534F);
    Platform::UI::Button* _replayButton = nullptr;
    Platform::UI::Button* _leaveButton = nullptr;
    double _showHideDuration = 0.4;
};

} // namespace Views::Gameplay
