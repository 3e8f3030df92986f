#pragma once

#include "common/CompositeDisposable.h"
#include "common/Event.h"
#include "network/data/ReconnectBody.h"
#include "platform/loop/Lifetime.h"
#include "platform/loop/Timers.h"
#include "views/framework/ControllerServices.h"
#include "views/framework/IView.h"
#include "views/screens/LoadingState.h"

#include <memory>

namespace Common
{
class MainThreadDispatcher;
}

namespace Localization
{
class ILocalizationProvider;
}

namespace Network
{
class INetworkService;
}

namespace Services
{
class PlayerService;
class SoundManager;
} // namespace Services

namespace Views
{
class PopupsManager;
class ScreenManager;
} // namespace Views

namespace Views::Screens
{

// The start-up decision. While the loading screen shows, sound and music are muted; two seconds
// after the server's Reconnect the user goes to the resumed game (when it is still being played)
// or to the lobby, where a first-time user arrives as "Player" with avatar 13. When the loading
// screen goes, sound comes back, the music starts, and a resumed game asks whether to continue.
class LoadingScreenController
{
public:
    // The seconds between the server's Reconnect and the decision.
    static constexpr double ReconnectDelay = 2.0;
    // How long the loading bar fills (and then stays full) on the way out.
    static constexpr double LobbyLoadingTime = 2.0;
    static constexpr double ResumedGameLoadingTime = 6.0;
    // What a first-time user is called until they choose.
    static constexpr const char* FirstTimeNickname = "Player";
    static constexpr int FirstTimeAvatarIndex = 13;

    explicit LoadingScreenController(const ControllerServices& services);

    // Ask the loading screen to show or hide itself (the screen subscribes its own Show and Hide).
    Common::Event<IView::Callback, IView::Callback> Show;
    Common::Event<IView::Callback, IView::Callback> Hide;
    // The decision is made and the next screen is opening: the loading screen stays in front of
    // it until it has gone, so that its bar is seen filling.
    Common::Event<> Leaving;

    // Mutes sound and music, listens for the server's Reconnect, and puts the interface in the
    // user's language.
    void Initialize();

    // How the loading screen goes: handing over to where the user is sent (sound back, music,
    // the continue-game question), or with the whole scene, which needs none of that.
    enum class Ending
    {
        HandOver,
        WithTheScene,
    };
    void DeInitialize(Ending ending = Ending::HandOver);

    // The decision so far, and how long the bar fills on the way out.
    LoadingState State() const { return _loadingState; }
    double LoadingTime() const { return _loadingTime; }

private:
    void Reconnect(const std::shared_ptr<const Network::Data::ReconnectBody>& body);
    void Decide(const Network::Data::ReconnectBody& body);

    Network::INetworkService& _networkService;
    Services::PlayerService& _playerService;
    Services::SoundManager& _soundManager;
    ScreenManager& _screenManager;
    PopupsManager& _popupsManager;
    Localization::ILocalizationProvider& _localizationController;
    Common::MainThreadDispatcher& _dispatcher;
    Platform::Timers& _timers;

    LoadingState _loadingState = LoadingState::Nickname;
    double _loadingTime = LobbyLoadingTime;
    bool _reconnectReceived = false;
    bool _initialized = false;
    Common::CompositeDisposable _disposables;
    // The decision's timer dies with the controller.
    Platform::Lifetime _lifetime;
};

} // namespace Views::Screens
