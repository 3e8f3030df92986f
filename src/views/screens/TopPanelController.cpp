/*
 * Stands between the lobby's header and the services: it passes on the player's name and avatar
 * streams, tells the panel manager which header is in place, and turns taps into a sound and a
 * panel or popup. It holds only references, so the name and the avatar live in the player service.
 * Initialize and DeInitialize must be given the same panel, because the second compares addresses.
 */
#include "views/screens/TopPanelController.h"

#include "services/PlayerService.h"
#include "services/SoundManager.h"
#include "services/SoundType.h"
#include "views/framework/PanelManager.h"
#include "views/framework/PopupsManager.h"
#include "views/popups/SettingsPopup.h"

namespace Views::Screens
{

using Views::Gameplay::SoundType;

TopPanelController::TopPanelController(const ControllerServices& services)
    : _playerService(services.Player), _soundManager(services.Sound), _panelManager(services.Panels),
      _popupsManager(services.Popups)
{
}

const Common::IReadOnlyReactiveProperty<std::string>& TopPanelController::Username() const
{
    return _playerService.UsernameObservable();
}

const Common::IReadOnlyReactiveProperty<TopPanelController::AvatarSpritePtr>&
TopPanelController::AvatarSprite() const
{
    return _playerService.AvatarSpriteObservable();
}

void TopPanelController::SetAvatar(AvatarSpritePtr sprite)
{
    _playerService.SetAvatarSprite(std::move(sprite));
}

int TopPanelController::GetAvatarIndex() const
{
    return _playerService.AvatarIndex();
}

void TopPanelController::Initialize(BasePanel& topPanel)
{
    _panelManager.SetTopPanel(&topPanel);
}

// With panel A registered and then B, closing A finds B in place and leaves it; clearing without
// the test would drop B.
void TopPanelController::DeInitialize(BasePanel& topPanel)
{
    // A lobby opening while this one still fades out has registered its own panel by now.
    if (_panelManager.TopPanel() == &topPanel)
    {
        _panelManager.SetTopPanel(nullptr);
    }
}

void TopPanelController::ProfileButtonHandler()
{
    _soundManager.PlaySFX(SoundType::Button2);
    _panelManager.ShowUserInfoPanel();
}

void TopPanelController::SettingsButtonHandler()
{
    _soundManager.PlaySFX(SoundType::Button2);
    _popupsManager.ShowPopup<Views::Popups::SettingsPopup>({.Dim = true, .CloseOnTapOut = true});
}

} // namespace Views::Screens
