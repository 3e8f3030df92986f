#include "views/gameplay/GameplayScreenController.h"

#include "common/MainThreadSubscription.h"
#include "network/INetworkService.h"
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

GameplayScreenController::GameplayScreenController(Network::INetworkService& networkService,
                                                   Common::MainThreadDispatcher& dispatcher,
                                                   PanelManager& panelManager, PopupsManager& popupsManager,
                                                   Services::SoundManager& soundManager)
    : _networkService(networkService), _dispatcher(dispatcher), _panelManager(panelManager),
      _popupsManager(popupsManager), _soundManager(soundManager)
{
}

GameplayScreenController::~GameplayScreenController()
{
    DeInitialize();
}

void GameplayScreenController::Initialize()
{
    // Each stream hands over its latest message at once: a screen made after a resumed game was
    // announced still hears its JoinRoom and makes the table.
    const auto on = [this](WebsocketEvents kind, void (GameplayScreenController::*handler)())
    {
        _disposables += Common::SubscribeOnMainThread(
            _networkService.GetStream(kind), _dispatcher,
            [this, handler](const Network::Data::BaseSocketReceiveBody&) { (this->*handler)(); });
    };
    on(WebsocketEvents::FindRoom, &GameplayScreenController::FindRoom);
    on(WebsocketEvents::JoinRoom, &GameplayScreenController::JoinRoom);
    on(WebsocketEvents::GetCards, &GameplayScreenController::GetCards);
    on(WebsocketEvents::GameEnd, &GameplayScreenController::ShowGameResult);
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
        _popupsManager.ShowPopup<Popups::LeaveGamePopup>(true, true)
            .LogFailure("Showing the leave game popup");
    }
}

void GameplayScreenController::HelpButtonHandler()
{
    PlayButtonSound();
    if (!_isGameEndShown)
    {
        _popupsManager.ShowPopup<Popups::RulesPopup>(true, true).LogFailure("Showing the rules popup");
    }
}

void GameplayScreenController::OpenLeaveGamePopup()
{
    if (_popupsManager.IsQueueEmpty())
    {
        LeaveButtonHandler();
    }
}

void GameplayScreenController::OpenProfile(int /*order*/)
{
    _panelManager.ShowUserInfoPanel().LogFailure("Showing the user info panel");
}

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
    _isGameEndShown = false;
    OnJoinRoom.Raise();
}

void GameplayScreenController::GetCards()
{
    OnGetCards.Raise(DealLockSeconds);
}

void GameplayScreenController::ShowGameResult()
{
    _isGameEndShown = true;
}

} // namespace Views::Gameplay
