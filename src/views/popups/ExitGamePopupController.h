#pragma once

#include "views/framework/ControllerServices.h"

#include <functional>

namespace Services
{
class SoundManager;
}

namespace Views
{
class PopupsManager;
}

namespace Views::Popups
{

// The question asked before the application closes.
class ExitGamePopupController
{
public:
    explicit ExitGamePopupController(const ControllerServices& services);

    void Initialize() {}
    void DeInitialize() {}

    // The yes button.
    void QuitGame();
    // The no and exit buttons: the popup closes.
    void StayInGame();

private:
    PopupsManager& _popupsManager;
    Services::SoundManager& _soundManager;
    std::function<void()> _quitApplication;
};

} // namespace Views::Popups
