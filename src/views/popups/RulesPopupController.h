#pragma once

#include "views/framework/ControllerServices.h"
#include "views/popups/MoveDirection.h"
#include "views/popups/TipsPanels.h"

#include <string>

namespace Localization
{
class ILocalizationProvider;
}

namespace Services
{
class SoundManager;
}

namespace Views
{
class PopupsManager;
class ScreenManager;
} // namespace Views

namespace Views::Popups
{

// The rules and declarations guide: which tab and page are shown, whether a page move is under
// way, the page counter, and the sounds. The popup animates what this decides.
class RulesPopupController
{
public:
    explicit RulesPopupController(const ControllerServices& services);

    // Reads the counter's word in the current language; the rules tab on its first page.
    void Initialize();
    void DeInitialize() {}

    // Opened from the lobby (rules from the start) or during a game (the declarations' last page).
    bool IsOpenedInLobby() const;

    // The tab shown, on its first page; with the tab's sound.
    void SwitchPanels(TipsPanels panel);
    // The declarations tab on its last page, for a popup opened during a game.
    void ShowLastDeclarationsPage();

    // Starts a move to the next or previous page: false (and nothing changes) while a move is
    // still running or when there is no page that way. The popup calls FinishMove once the
    // strip has arrived.
    bool ChangePanel(MoveDirection direction);
    void FinishMove() { _isFinished = true; }
    bool IsMoveRunning() const { return !_isFinished; }

    // What the popup shows.
    TipsPanels CurrentPanel() const { return _currentPanel; }
    int PanelNumber() const { return _panelNumber; }
    int PanelsLength() const { return PanelsLength(_currentPanel); }
    static int PanelsLength(TipsPanels panel);
    // "2 of 8" in the current language.
    std::string CounterText() const;
    bool IsBackVisible() const { return _panelNumber > 0; }
    bool IsNextVisible() const { return _panelNumber < PanelsLength() - 1; }

    // The close button.
    void ClosePopup();

private:
    PopupsManager& _popupsManager;
    ScreenManager& _screenManager;
    Services::SoundManager& _soundManager;
    Localization::ILocalizationProvider& _localization;
    TipsPanels _currentPanel = TipsPanels::Rules;
    int _panelNumber = 0;
    // No page move is running.
    bool _isFinished = true;
    std::string _ofTranslation = " / ";
};

} // namespace Views::Popups
