/*
 * Turns network messages into events for the gameplay screen, and the screen's button taps into a
 * click, popups and sound changes. Initialize subscribes to four streams and keeps the
 * subscriptions until DeInitialize; three of them raise an event, while the game end only sets
 * _isGameEndShown. That flag joins the two halves: a new table clears it, and the leave and help
 * handlers read it before they show a popup. Whether music and sound are on is not stored here but
 * read from the sound manager.
 */
#include "views/gameplay/GameplayScreenController.h"

#include "common/MainThreadSubscription.h"
#include "network/INetworkService.h"
#include "network/data/GameEndBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/JoinRoomBody.h"
#include "network/data/WebsocketEvents.h"
#include "services/SoundManager.h"
#include "services/SoundType.h"
#include "views/framework/PanelManager.h"
#include "views/framework/PopupsManager.h"
#include "views/popups/LeaveGamePopup.h"
#include "views/popups/RulesPopup.h"

namespace Views::Gameplay
{

using Network::Data::WebsocketEvents;

GameplayScreenController::GameplayScreenController(const ControllerServices& services)
    : _networkService(services.Network), _dispatcher(services.Dispatcher), _panelManager(services.Panels),
      _popupsManager(services.Popups), _soundManager(services.Sound)
{
}

GameplayScreenController::~GameplayScreenController()
{
    // The stream callbacks capture this, so they must be dropped before the object goes, even if
    // its owner never de-initialised it.
    DeInitialize();
}

void GameplayScreenController::Initialize()
{
    // Each stream hands over its latest message at once: a screen made after a resumed game was
    // announced still hears its JoinRoom and makes the table. Each message must be of its kind's
    // class; FindRoom has none of its own (the local server never sends it).
    const auto& network = _networkService;
    _disposables +=
        Common::SubscribeOnMainThread(network.GetStream(WebsocketEvents::FindRoom), _dispatcher,
                                      [this](const Network::Data::BaseSocketReceiveBody&) { FindRoom(); });
    _disposables += Common::SubscribeOnMainThread<Network::Data::JoinRoomBody>(
        network.GetStream(WebsocketEvents::JoinRoom), _dispatcher,
        [this](const Network::Data::JoinRoomBody&) { JoinRoom(); });
    _disposables += Common::SubscribeOnMainThread<Network::Data::GetCardsBody>(
        network.GetStream(WebsocketEvents::GetCards), _dispatcher,
        [this](const Network::Data::GetCardsBody&) { GetCards(); });
    _disposables += Common::SubscribeOnMainThread<Network::Data::GameEndBody>(
        network.GetStream(WebsocketEvents::GameEnd), _dispatcher,
        [this](const Network::Data::GameEndBody&) { ShowGameResult(); });
}

void GameplayScreenController::DeInitialize()
{
    _disposables.Dispose();
}

void GameplayScreenController::LeaveButtonHandler()
{
    PlayButtonSound();
    if (!_isGameEndShown)
    {
        _popupsManager.ShowPopup<Popups::LeaveGamePopup>({.Dim = true, .CloseOnTapOut = true})
            .LogFailure("Showing the leave game popup");
    }
}

void GameplayScreenController::HelpButtonHandler()
{
    PlayButtonSound();
    if (!_isGameEndShown)
    {
        _popupsManager.ShowPopup<Popups::RulesPopup>({.Dim = true, .CloseOnTapOut = true})
            .LogFailure("Showing the rules popup");
    }
}

void GameplayScreenController::OpenLeaveGamePopup()
{
    // With a popup up the key does nothing, not even the click. Otherwise it goes through the
    // leave handler, so after the game end it clicks without a popup.
    if (_popupsManager.IsQueueEmpty())
    {
        LeaveButtonHandler();
    }
}

void GameplayScreenController::OpenProfile(int /*order*/)
{
    _panelManager.ShowUserInfoPanel().LogFailure("Showing the user info panel");
}

// isOn is ignored: the sound manager is only told to change its level, so true and false do the
// same.
void GameplayScreenController::MusicMuteUnmute(bool /*isOn*/)
{
    PlayButtonSound();
    _soundManager.ChangeMusicVolume();
}

void GameplayScreenController::SoundMuteUnmute(bool /*isOn*/)
{
    PlayButtonSound();
    _soundManager.ChangeSFXVolume();
}

bool GameplayScreenController::GetMusicState() const
{
    // Any level above zero counts as on, however low.
    return _soundManager.BgMusicVolume() > 0;
}

bool GameplayScreenController::GetSoundState() const
{
    return _soundManager.SFXSoundVolume() > 0;
}

void GameplayScreenController::PlayButtonSound()
{
    _soundManager.PlaySFX(SoundType::Button2);
}

void GameplayScreenController::MuteUnmuteSound(bool hasFocus)
{
    if (!GetMusicState())
    {
        return;
    }
    if (hasFocus)
    {
        _soundManager.PlayMusic();
    }
    else
    {
        _soundManager.StopMusic();
    }
}

void GameplayScreenController::StartGame()
{
}

void GameplayScreenController::FindRoom()
{
    OnFindRoom.Raise();
}

void GameplayScreenController::JoinRoom()
{
    // Cleared before the event, so that whoever hears OnJoinRoom already finds the game running.
    _isGameEndShown = false;
    OnJoinRoom.Raise();
}

void GameplayScreenController::GetCards()
{
    // Raised for each GetCards message, whatever its number of cards. The screen restarts its
    // timer each time: deals at 0 and 3 seconds keep the button locked until 8.2, not 5.2.
    OnGetCards.Raise(DealLockSeconds);
}

void GameplayScreenController::ShowGameResult()
{
    _isGameEndShown = true;
}

} // namespace Views::Gameplay
