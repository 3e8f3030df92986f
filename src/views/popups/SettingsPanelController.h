#pragma once

#include "views/framework/ControllerServices.h"

namespace Views
{
class ScreenManager;
}

namespace Views::Popups
{

// The way back to the lobby from the gameplay screen's settings, with nothing sent.
class SettingsPanelController
{
public:
    explicit SettingsPanelController(const ControllerServices& services);

    void GoToLobby();

private:
    ScreenManager& _screenManager;
};

} // namespace Views::Popups
