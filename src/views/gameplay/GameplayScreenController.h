#pragma once

#include "common/CompositeDisposable.h"
#include "common/Event.h"
#include "views/framework/ControllerServices.h"

namespace Common
{
class MainThreadDispatcher;
}

namespace Network
{
class INetworkService;
}

namespace Services
{
class SoundManager;
}

namespace Views
{
class PanelManager;
class PopupsManager;
} // namespace Views

namespace Views::Gameplay
{

// The logic of the gameplay screen: it follows the game's messages that concern the whole
// screen (a new table, a deal, the game end) and answers the screen's buttons (leave, rules,
// the music and sound switches, the back key). Made per screen; main thread only.
class GameplayScreenController
{
public:
    // How long the settings button stays locked after a deal: the deal's animation.
    static constexpr float DealLockSeconds = 5.2f;

    explicit GameplayScreenController(const ControllerServices& services);
    ~GameplayScreenController();
    GameplayScreenController(const GameplayScreenController&) = delete;
    GameplayScreenController& operator=(const GameplayScreenController&) = delete;

    // Listening to FindRoom, JoinRoom, GetCards and GameEnd, until de-initialised.
    void Initialize();
    void DeInitialize();

    // What the screen hears: the table goes (FindRoom), a new table comes (JoinRoom), a deal
    // began and the settings button is locked for that many seconds (GetCards). OnGameEnd is
    // there for screens that want it; nothing raises it.
    Common::Event<> OnFindRoom;
    Common::Event<> OnJoinRoom;
    Common::Event<> OnGameEnd;
    Common::Event<float> OnGetCards;

    // The screen's buttons. Leave and help offer their popup only while the game is on; once it
    // has ended they only click. The back key does what leave does, and only while no popup of
    // the application is on screen.
    void LeaveButtonHandler();
    void HelpButtonHandler();
    void OpenLeaveGamePopup();
    void OpenProfile(int order);

    // The music and sound switches (each toggles its level) and their state at opening.
    void MusicMuteUnmute(bool isOn);
    void SoundMuteUnmute(bool isOn);
    bool GetMusicState() const;
    bool GetSoundState() const;
    void PlayButtonSound();

    // The application lost (false) or regained (true) focus: the music stops or starts again,
    // unless it is switched off.
    void MuteUnmuteSound(bool hasFocus);

    // The table starts its game by itself; nothing to do here.
    void StartGame();

    // Whether the game of the current table has ended.
    bool IsGameEndShown() const { return _isGameEndShown; }

private:
    void FindRoom();
    void JoinRoom();
    void GetCards();
    void ShowGameResult();

    Network::INetworkService& _networkService;
    Common::MainThreadDispatcher& _dispatcher;
    PanelManager& _panelManager;
    PopupsManager& _popupsManager;
    Services::SoundManager& _soundManager;
    Common::CompositeDisposable _disposables;
    bool _isGameEndShown = false;
};

} // namespace Views::Gameplay
