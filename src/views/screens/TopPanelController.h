#pragma once

#include "common/ReactiveProperty.h"
#include "views/framework/ControllerServices.h"

#include <memory>
#include <string>

namespace Platform
{
class Sprite;
}

namespace Services
{
class PlayerService;
class SoundManager;
} // namespace Services

namespace Views
{
class BasePanel;
class PanelManager;
class PopupsManager;
} // namespace Views

namespace Views::Screens
{

// The lobby's header: the user's nickname and avatar as the player service publishes them, the
// profile button (the user info panel) and the settings button (the settings popup).
class TopPanelController
{
public:
    using AvatarSpritePtr = std::shared_ptr<const Platform::Sprite>;

    explicit TopPanelController(const ControllerServices& services);

    // The player's streams, and publishing the avatar picture on them.
    const Common::IReadOnlyReactiveProperty<std::string>& Username() const;
    const Common::IReadOnlyReactiveProperty<AvatarSpritePtr>& AvatarSprite() const;
    void SetAvatar(AvatarSpritePtr sprite);
    int GetAvatarIndex() const;

    // The panel manager knows the lobby's top panel while it is there.
    void Initialize(BasePanel& topPanel);
    void DeInitialize(BasePanel& topPanel);

    // The buttons: sound Button2, then the user info panel or the settings popup.
    void ProfileButtonHandler();
    void SettingsButtonHandler();

private:
    Services::PlayerService& _playerService;
    Services::SoundManager& _soundManager;
    PanelManager& _panelManager;
    PopupsManager& _popupsManager;
};

} // namespace Views::Screens
