/*
 * Carries out what a question popup's description says: a button name selects a list of steps, and
 * Run executes them through the popup, screen, sound, network and player services. Initialize and
 * DeInitialize bracket the popup's life and handle the paused flag.
 */
#include "views/popups/QuestionPopupController.h"

#include "network/INetworkService.h"
#include "network/data/LeaveGameBody.h"
#include "services/PlayerService.h"
#include "services/SoundManager.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/ScreenManager.h"
#include "views/popups/RulesPopup.h"

#include <memory>
#include <stdexcept>

namespace Views::Popups
{

using Views::Gameplay::SoundType;

QuestionPopupController::QuestionPopupController(const ControllerServices& services,
                                                 const QuestionPopupSpec& spec)
    : _spec(spec), _popupsManager(services.Popups), _screenManager(services.Screens),
      _soundManager(services.Sound), _networkService(services.Network), _playerService(services.Player),
      _quitApplication(services.QuitApplication)
{
}

void QuestionPopupController::Initialize()
{
    if (_spec.Paused == PausedFlag::RaisedWhileShown)
    {
        _playerService.SetIsPaused(true);
    }
}

void QuestionPopupController::DeInitialize()
{
    // Covers both RaisedWhileShown and ClearedWhenGone; in the second case Initialize did not
    // raise the flag.
    if (_spec.Paused != PausedFlag::Untouched)
    {
        _playerService.SetIsPaused(false);
    }
}

// Names are compared in the order close, first, second, so they must differ within one card: with
// a duplicate only the earlier button's steps would run.
void QuestionPopupController::Answer(const std::string& buttonName)
{
    if (buttonName == _spec.Card.CloseName)
    {
        Run(_spec.OnClose);
    }
    else if (buttonName == _spec.Card.First.Name)
    {
        Run(_spec.OnFirst);
    }
    else if (buttonName == _spec.Card.Second.Name)
    {
        Run(_spec.OnSecond);
    }
    else
    {
        throw std::invalid_argument("A question popup has no button " + buttonName);
    }
}

// Steps may follow ClosePopup, as GoToLobby does, so the controller has to stay alive until the
// loop ends.
void QuestionPopupController::Run(const std::vector<QuestionStep>& steps)
{
    for (const QuestionStep step : steps)
    {
        switch (step)
        {
        case QuestionStep::PlayButtonSound:
            _soundManager.PlaySFX(SoundType::Button2);
            break;
        case QuestionStep::ClosePopup:
            _popupsManager.HidePopup();
            break;
        case QuestionStep::SendLeave:
            _networkService.Send(std::make_shared<Network::Data::LeaveGameBody>());
            break;
        case QuestionStep::GoToLobby:
            _screenManager.GameplayToLobbyTransition();
            break;
        case QuestionStep::ShowRules:
            _popupsManager.ShowPopup<RulesPopup>({.Dim = true, .CloseOnTapOut = true});
            break;
        case QuestionStep::QuitApplication:
            // Calling an empty std::function would throw, so without a quit handler this step does
            // nothing.
            if (_quitApplication)
            {
                _quitApplication();
            }
            break;
        }
    }
}

} // namespace Views::Popups
