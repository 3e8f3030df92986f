/*
 * Carries out what the user does in the settings popup by calling the player, sound, localization
 * and popup services. It keeps no setting of its own: the getters ask the services on every call,
 * and the changes are written straight back to them. Only references are held, so the services
 * must outlive the controller. A language step can fail, and it reaches the stored choice only
 * after the interface has accepted the new language.
 */
#include "views/popups/SettingsPopupController.h"

#include "localization/ILocalizationProvider.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationError.h"
#include "localization/LocalizationLanguage.h"
#include "log/Log.h"
#include "services/PlayerService.h"
#include "services/SoundManager.h"
#include "views/framework/PopupsManager.h"
#include "views/popups/ExitGamePopup.h"
#include "views/popups/RulesPopup.h"

namespace Views::Popups
{

using Views::Gameplay::SoundType;

SettingsPopupController::SettingsPopupController(const ControllerServices& services)
    : _popupsManager(services.Popups), _soundManager(services.Sound), _playerService(services.Player),
      _localization(services.Localization)
{
}

Languages SettingsPopupController::GetLanguage() const
{
    return LanguagesFromNumber(_playerService.AppLanguage());
}

Languages SettingsPopupController::ChangeLanguage(Languages shown, MoveDirection direction)
{
    // The step starts from the language the caller shows, not from the stored one, so the caller
    // must pass in the value it last got back.
    const Languages language =
        direction == MoveDirection::Next ? NextLanguage(shown) : PreviousLanguage(shown);
    _soundManager.PlaySFX(SoundType::Button3);
    const int number = static_cast<int>(language);
    if (const auto localizationLanguage = Localization::LocalizationLanguageFromNumber(number))
    {
        try
        {
            _localization.SetLocalizationLanguage(*localizationLanguage);
        }
        catch (const Localization::LocalizationError& error)
        {
            // A language whose texts cannot be had is not taken: the interface, the label and the
            // stored choice stay on the language in use.
            Log::Error("The settings kept the current language: {}", error.what());
            return shown;
        }
    }
    _playerService.SetAppLanguage(number);
    return language;
}

bool SettingsPopupController::IsMusicOn() const
{
    // On means a level above zero; there is no separate flag to keep in step with the volume.
    return _soundManager.BgMusicVolume() > 0.0;
}

bool SettingsPopupController::IsSoundOn() const
{
    return _soundManager.SFXSoundVolume() > 0.0;
}

bool SettingsPopupController::IsDeclarationsOn() const
{
    return _playerService.IsGameWithDeclarations();
}

bool SettingsPopupController::IsExpertComputerPlayers() const
{
    return _playerService.IsExpertComputerPlayers();
}

bool SettingsPopupController::ToggleComputerPlayers()
{
    _soundManager.PlaySFX(SoundType::Button3);
    _playerService.SetIsExpertComputerPlayers(!_playerService.IsExpertComputerPlayers());
    // Read back from the service rather than negated here, so the caller shows what the service
    // now holds.
    return _playerService.IsExpertComputerPlayers();
}

void SettingsPopupController::ToggleMusic()
{
    _soundManager.PlaySFX(SoundType::Button3);
    _soundManager.ChangeMusicVolume();
}

void SettingsPopupController::ToggleSound()
{
    // The click is requested before the level changes, so the tap that turns the effects off still
    // asks for its click at the old level.
    _soundManager.PlaySFX(SoundType::Button3);
    _soundManager.ChangeSFXVolume();
}

void SettingsPopupController::ChangeDeclarations(bool wasOn)
{
    _playerService.SetIsGameWithDeclarations(!wasOn);
}

void SettingsPopupController::ShowRules()
{
    _soundManager.PlaySFX(SoundType::Button2);
    // HidePopup names no popup, so it comes before the request for the next one, while the
    // settings are still the popup to close.
    _popupsManager.HidePopup();
    _popupsManager.ShowPopup<RulesPopup>({.Dim = true, .CloseOnTapOut = true});
}

void SettingsPopupController::ShowExit()
{
    _soundManager.PlaySFX(SoundType::Button2);
    _popupsManager.HidePopup();
    _popupsManager.ShowPopup<ExitGamePopup>({.Dim = true, .CloseOnTapOut = true});
}

void SettingsPopupController::Close()
{
    _soundManager.PlaySFX(SoundType::Button3);
    _popupsManager.HidePopup();
}

} // namespace Views::Popups
