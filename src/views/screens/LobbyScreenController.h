#pragma once

#include "views/framework/ControllerServices.h"

namespace Services
{
class SoundManager;
}

namespace Views
{
class PanelManager;
class PopupsManager;
} // namespace Views

namespace Views::Screens
{

// The lobby's own rules: the music plays while it is open (and pauses while the application has
// lost focus), and the back key closes the user info panel, or else asks whether to leave the game.
class LobbyScreenController
{
public:
    explicit LobbyScreenController(const ControllerServices& services);

    // Starts the music unless it is switched off.
    void Initialize();
    void DeInitialize() {}

    // The back key: closes the user info panel when it is open, else opens the exit popup; with
    // a popup on screen the popup layer takes the key and this does nothing.
    void BackKeyHandler();
    // Focus lost stops the music, focus regained starts it again (unless it is switched off).
    void FocusChangedHandler(bool hasFocus);

private:
    Services::SoundManager& _soundManager;
    PanelManager& _panelManager;
    PopupsManager& _popupsManager;
};

} // namespace Views::Screens
