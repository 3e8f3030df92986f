#pragma once

#include "views/framework/ControllerServices.h"
#include "views/popups/Languages.h"
#include "views/popups/MoveDirection.h"

namespace Localization
{
class ILocalizationProvider;
}

namespace Services
{
class PlayerService;
class SoundManager;
} // namespace Services

namespace Views
{
class PopupsManager;
}

namespace Views::Popups
{

// The settings: the interface language, music, sound effects, declarations and the computer
// players' level, and the ways on to the rules and to leaving the application.
class SettingsPopupController
{
public:
    explicit SettingsPopupController(const ControllerServices& services);

    void Initialize() {}
    void DeInitialize() {}

    // The language in use, and a step to the next or previous one (going round): the interface
    // switches to it and it is stored. Returns the language now in use (the one shown before, when
    // the new one's texts cannot be had).
    Languages GetLanguage() const;
    Languages ChangeLanguage(Languages shown, MoveDirection direction);

    // The current settings, which the switches show when the popup opens.
    bool IsMusicOn() const;
    bool IsSoundOn() const;
    bool IsDeclarationsOn() const;
    bool IsExpertComputerPlayers() const;

    // The switches' taps: music and sound click, then toggle their level. Declarations, silently,
    // take the opposite of what the switch showed before the tap; they apply to the games started
    // afterwards.
    void ToggleMusic();
    void ToggleSound();
    void ChangeDeclarations(bool wasOn);
    // The computer players' chooser: either arrow clicks and switches between Standard and
    // Expert, which is stored and seats the next table. Returns whether Expert is now chosen.
    bool ToggleComputerPlayers();

    // The rules and exit buttons close the settings and queue their popup; close just closes.
    void ShowRules();
    void ShowExit();
    void Close();

private:
    PopupsManager& _popupsManager;
    Services::SoundManager& _soundManager;
    Services::PlayerService& _playerService;
    Localization::ILocalizationProvider& _localization;
};

} // namespace Views::Popups
