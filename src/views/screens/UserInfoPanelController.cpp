/*
 * Stands between the profile sheet and the services: reads pass straight to the player service,
 * and taps become calls on the sound, panel and screen managers. Nothing is cached, so a
 * subscriber to the username or avatar listens to the service's own property. The managers and the
 * service are held by reference and must outlive this object.
 */
#include "views/screens/UserInfoPanelController.h"

#include "services/PlayerService.h"
#include "services/SoundManager.h"
#include "services/SoundType.h"
#include "views/framework/PanelManager.h"
#include "views/framework/ScreenManager.h"

#include <algorithm>
#include <cmath>

namespace Views::Screens
{

using Views::Gameplay::SoundType;

UserInfoPanelController::UserInfoPanelController(const ControllerServices& services)
    : _soundManager(services.Sound), _screenManager(services.Screens), _panelManager(services.Panels),
      _playerService(services.Player)
{
}

const Common::IReadOnlyReactiveProperty<std::string>& UserInfoPanelController::Username() const
{
    return _playerService.UsernameObservable();
}

const Common::IReadOnlyReactiveProperty<UserInfoPanelController::AvatarSpritePtr>&
UserInfoPanelController::AvatarSprite() const
{
    return _playerService.AvatarSpriteObservable();
}

int UserInfoPanelController::GetAvatarIndex() const
{
    return _playerService.AvatarIndex();
}

double UserInfoPanelController::GetWinRate() const
{
    return _playerService.GetWinRate();
}

int UserInfoPanelController::GetGameCount() const
{
    return _playerService.GetGameCount();
}

std::string UserInfoPanelController::WinRateText(double winRate)
{
    // Cut down to a whole percent; the tiny allowance keeps 29 of 100 (0.29 * 100 is
    // 28.999... in binary) at 29 rather than 28.
    const double percent = std::clamp(winRate, 0.0, 1.0) * 100.0;
    // The clamp bounds the cast to 0..100: a rate of 1.0 gives 100.000000001, which floors to 100,
    // and a negative one reads 0%.
    return std::to_string(static_cast<int>(std::floor(percent + 1e-9))) + "%";
}

void UserInfoPanelController::EditUsernameButtonHandler()
{
    _soundManager.PlaySFX(SoundType::Button2);
    // The hide is requested before the screen changes, so the sheet is already told to leave when
    // the nickname screen is asked for.
    _panelManager.HideUserInfoPanel();
    _screenManager.LobbyToNicknameTransition();
}

void UserInfoPanelController::BackdropButtonHandler()
{
    _soundManager.PlaySFX(SoundType::Button2);
    _panelManager.HideUserInfoPanel();
}

} // namespace Views::Screens
