/*
 * Keeps the guide's state, which is a tab, a page index counted from 0 and a flag for a running
 * slide, and decides which changes are allowed. An accepted page change sets the flag, and further
 * ones are refused until the popup calls FinishMove or the state is reset by a tab change or
 * Initialize.
 */
#include "views/popups/RulesPopupController.h"

#include "localization/ILocalizationProvider.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationKeys.h"
#include "log/Log.h"
#include "services/SoundManager.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/ScreenManager.h"

#include <stdexcept>

namespace Views::Popups
{

using Views::Gameplay::SoundType;

RulesPopupController::RulesPopupController(const ControllerServices& services)
    : _popupsManager(services.Popups), _screenManager(services.Screens), _soundManager(services.Sound),
      _localization(services.Localization)
{
}

void RulesPopupController::Initialize()
{
    try
    {
        // The spaces are added here, around the translated word. If the lookup throws, the
        // assignment does not happen and the separator keeps its earlier value.
        _ofTranslation = " " + _localization.GetLocalizedTextByKey(Localization::Keys::SequenceOf) + " ";
    }
    catch (const std::invalid_argument& error)
    {
        // A table without the word still counts the pages, as "2 / 8".
        Log::Error("RulesPopup: {}", error.what());
    }
    _currentPanel = TipsPanels::Rules;
    _panelNumber = 0;
    _isFinished = true;
}

bool RulesPopupController::IsOpenedInLobby() const
{
    return _screenManager.CurrentScreenState() == ScreenManager::ScreenState::Lobby;
}

void RulesPopupController::SwitchPanels(TipsPanels panel)
{
    _soundManager.PlaySFX(SoundType::Button2);
    _currentPanel = panel;
    _panelNumber = 0;
    // The strip is put back at its start at once: a move still under way on the other tab is over.
    _isFinished = true;
}

void RulesPopupController::ShowLastDeclarationsPage()
{
    // The switch comes first because it sets the page to 0 and because PanelsLength() counts the
    // current tab. With 8 declarations pages the index becomes 7. The tab's sound plays here as
    // well.
    SwitchPanels(TipsPanels::Declarations);
    _panelNumber = PanelsLength() - 1;
}

bool RulesPopupController::ChangePanel(MoveDirection direction)
{
    if (!_isFinished)
    {
        return false;
    }
    const int page = _panelNumber + (direction == MoveDirection::Next ? 1 : -1);
    // Checked before anything is stored, so a refused step leaves the state as it was and makes no
    // sound: back from page 0 gives -1, next from index 7 of 8 gives 8.
    if (page < 0 || page >= PanelsLength())
    {
        return false;
    }
    _panelNumber = page;
    _isFinished = false;
    _soundManager.PlaySFX(SoundType::Swipe);
    return true;
}

int RulesPopupController::PanelsLength(TipsPanels panel)
{
    return static_cast<int>(panel == TipsPanels::Rules ? Localization::Keys::RulesPages.size()
                                                       : Localization::Keys::DeclarationsPages.size());
}

std::string RulesPopupController::CounterText() const
{
    // The index counts from 0 and the text from 1, so index 1 of 8 pages reads as 2 of 8.
    return std::to_string(_panelNumber + 1) + _ofTranslation + std::to_string(PanelsLength());
}

void RulesPopupController::ClosePopup()
{
    _soundManager.PlaySFX(SoundType::Button2);
    _popupsManager.HidePopup();
}

} // namespace Views::Popups
