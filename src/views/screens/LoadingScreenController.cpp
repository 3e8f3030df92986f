#include "views/screens/LoadingScreenController.h"

#include "common/MainThreadSubscription.h"
#include "localization/ILocalizationProvider.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationError.h"
#include "localization/LocalizationLanguage.h"
#include "log/Log.h"
#include "network/INetworkService.h"
#include "services/OBStatic.h"
#include "services/PlayerService.h"
#include "services/SoundManager.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/ScreenManager.h"
#include "views/popups/ContinueGamePopup.h"

namespace Views::Screens
{

LoadingScreenController::LoadingScreenController(const ControllerServices& services)
    : _networkService(services.Network), _playerService(services.Player), _soundManager(services.Sound),
      _screenManager(services.Screens), _popupsManager(services.Popups),
      _localizationController(services.Localization), _dispatcher(services.Dispatcher),
      _timers(services.Timers)
{
}

void LoadingScreenController::Initialize()
{
    if (_initialized)
    {
        return;
    }
    _initialized = true;
    _soundManager.isSoundMuted = true;
    _soundManager.isMusicMuted = true;
    _disposables += Common::SubscribeOnMainThread<Network::Data::ReconnectBody>(
        _networkService.GetStream(Network::Data::WebsocketEvents::Reconnect), _dispatcher,
        [this](const std::shared_ptr<const Network::Data::ReconnectBody>& body) { Reconnect(body); });
    // A stored language outside the four reads as the device's, so this always finds one.
    const auto language = Localization::LocalizationLanguageFromNumber(_playerService.AppLanguage());
    try
    {
        _localizationController.SetLocalizationLanguage(
            language.value_or(Localization::LocalizationLanguage::English));
    }
    catch (const Localization::LocalizationError& error)
    {
        // The game goes on in the language it has rather than stop at its first screen.
        Log::Error("The loading screen kept the current language: {}", error.what());
    }
}

void LoadingScreenController::DeInitialize(Ending ending)
{
    if (!_initialized)
    {
        return;
    }
    _initialized = false;
    _disposables.Dispose();
    _lifetime.End();
    if (ending == Ending::WithTheScene)
    {
        return;
    }
    _soundManager.isSoundMuted = false;
    _soundManager.isMusicMuted = false;
    if (_soundManager.BgMusicVolume() > 0.0)
    {
        _soundManager.PlayMusic();
    }
    if (_loadingState == LoadingState::Gameplay)
    {
        _popupsManager.ShowPopup<Views::Popups::ContinueGamePopup>({.Dim = true, .CloseOnTapOut = true});
    }
}

void LoadingScreenController::Reconnect(const std::shared_ptr<const Network::Data::ReconnectBody>& body)
{
    // The server says it once per scene; a second word must not start a second transition.
    if (_reconnectReceived)
    {
        return;
    }
    _reconnectReceived = true;
    _timers.After(ReconnectDelay, _lifetime, [this, body] { Decide(*body); });
}

void LoadingScreenController::Decide(const Network::Data::ReconnectBody& body)
{
    if (body.active && body.southNorthPoints < body.maxScore && body.eastWestPoints < body.maxScore)
    {
        _loadingTime = ResumedGameLoadingTime;
        _loadingState = LoadingState::Gameplay;
        Services::OBStatic::SetMaxScore(body.maxScore, true);
        _screenManager.LoadingToGameplayTransition();
        Leaving.Raise();
        return;
    }
    _loadingTime = LobbyLoadingTime;
    if (!body.active && _playerService.Username().empty())
    {
        // A nickname that reads as absent (never given, or stored as another kind of value) is
        // given the first-time one; an avatar the user chose is kept.
        _playerService.SetUsername(FirstTimeNickname);
        if (!_playerService.HasStoredAvatar())
        {
            _playerService.SetAvatarIndex(FirstTimeAvatarIndex);
        }
    }
    _loadingState = LoadingState::Lobby;
    _screenManager.LoadingToLobbyTransition();
    Leaving.Raise();
}

} // namespace Views::Screens
