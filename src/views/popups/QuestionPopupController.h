#pragma once

#include "views/framework/ControllerServices.h"
#include "views/popups/QuestionPopupSpec.h"

#include <functional>
#include <string>
#include <vector>

namespace Views::Popups
{

// The logic of every question popup: it runs the steps its description gives each button, and
// raises or clears the paused flag as the description says.
class QuestionPopupController
{
public:
    // The description must outlive the controller (the descriptions are static).
    QuestionPopupController(const ControllerServices& services, const QuestionPopupSpec& spec);
    virtual ~QuestionPopupController() = default;
    QuestionPopupController(const QuestionPopupController&) = delete;
    QuestionPopupController& operator=(const QuestionPopupController&) = delete;

    void Initialize();
    void DeInitialize();

    // The answer of the button of that name (the close button or one of the two answers); an
    // unknown name throws std::invalid_argument.
    void Answer(const std::string& buttonName);

    const QuestionPopupSpec& Spec() const { return _spec; }

private:
    void Run(const std::vector<QuestionStep>& steps);

    const QuestionPopupSpec& _spec;
    PopupsManager& _popupsManager;
    ScreenManager& _screenManager;
    Services::SoundManager& _soundManager;
    Network::INetworkService& _networkService;
    Services::PlayerService& _playerService;
    std::function<void()> _quitApplication;
};

} // namespace Views::Popups
