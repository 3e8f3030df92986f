#pragma once

#include "common/SelfDestructiveEvent.h"
#include "platform/graphics/Color.h"
#include "platform/loop/Timers.h"
#include "views/framework/BasePopup.h"
#include "views/popups/RulesPopupController.h"

#include <memory>
#include <vector>

namespace Platform::UI
{
class Button;
class Label;
class Node;
class Picture;
} // namespace Platform::UI

namespace Views::Popups
{

// The guide to the game: a rules tab and a declarations tab, each a strip of pages that slides
// one page at a time behind a window, with the page counter and the back and next buttons.
// Opened from the lobby it starts on the first rules page; opened during a game, on the last
// declarations page.
class RulesPopup : public Views::BasePopup
{
public:
    static constexpr const char* ViewName = "RulesPopup";
    static constexpr double MoveDuration = 0.4;

    RulesPopup(Views::ViewContext& context, std::unique_ptr<RulesPopupController> controller);

protected:
    Views::ViewTask show(Callback beforeShow, Callback afterShow) override;
    Views::ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const Views::IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    // Building the template.
    void BuildTabs(Platform::UI::Node& card);
    Platform::UI::Node* BuildStrip(Platform::UI::Node& window, const char* name, TipsPanels panel,
                                   std::vector<Platform::UI::Node*>& panels);
    Platform::UI::Button* BuildPageButton(Platform::UI::Node& card, const char* name,
                                          MoveDirection direction);
    void BindViews();

    // The tab and page shown, as the controller has them.
    void SwitchPanels(TipsPanels panel);
    void ShowPanel();
    void RefreshCounter();
    void ChangePanel(MoveDirection direction);
    void OpenLastDeclarationsPage();

    std::unique_ptr<RulesPopupController> _controller;
    Common::SelfDestructiveEvent<> _bindViews;
    double _showHideDuration = 0.4;

    Platform::UI::Button* _closeButton = nullptr;
    Platform::UI::Button* _rulesButton = nullptr;
    Platform::UI::Button* _declarationsButton = nullptr;
    Platform::UI::Button* _nextButton = nullptr;
    Platform::UI::Button* _backButton = nullptr;
    Platform::UI::Picture* _rulesImage = nullptr;
    Platform::UI::Picture* _declarationsImage = nullptr;
    Platform::UI::Label* _rulesCaption = nullptr;
    Platform::UI::Label* _declarationsCaption = nullptr;
    Platform::UI::Label* _pagesText = nullptr;
    Platform::Color _disabledColor = Platform::Color::Hex(0x24463A);
    Platform::Color _enabledColor = Platform::Color::Hex(0xE7B549);
    std::vector<Platform::UI::Node*> _rulesPanels;
    std::vector<Platform::UI::Node*> _declarationsPanels;
    Platform::UI::Node* _rulesContainer = nullptr;
    Platform::UI::Node* _declarationsContainer = nullptr;
    // The strip shown.
    Platform::UI::Node* _container = nullptr;
    Platform::TimerHandle _moveFinished;
};

} // namespace Views::Popups
