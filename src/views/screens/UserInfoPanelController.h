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
class PanelManager;
class ScreenManager;
} // namespace Views

namespace Views::Screens
{

// The user's profile sheet: nickname and avatar as the player service publishes them, the games
// played and the win rate, the way to the nickname screen, and closing.
class UserInfoPanelController
{
public:
    using AvatarSpritePtr = std::shared_ptr<const Platform::Sprite>;

    explicit UserInfoPanelController(const ControllerServices& services);

    void Initialize() {}
    void DeInitialize() {}

    // The player's streams, and the stored avatar for when no picture was published yet (a
    // resumed game opens the sheet without the lobby having shown).
    const Common::IReadOnlyReactiveProperty<std::string>& Username() const;
    const Common::IReadOnlyReactiveProperty<AvatarSpritePtr>& AvatarSprite() const;
    int GetAvatarIndex() const;

    // The statistics: games won over games played (0..1), games played, and the rate as the sheet
    // writes it: a whole percent, cut down, followed by "%" (2 of 3 reads 66%).
    double GetWinRate() const;
    int GetGameCount() const;
    static std::string WinRateText(double winRate);

    // Editing (the nickname button or the avatar): sound Button2, the sheet closes, and the
    // nickname screen opens. The backdrop: sound Button2 and the sheet closes.
    void EditUsernameButtonHandler();
    void BackdropButtonHandler();

private:
    Services::SoundManager& _soundManager;
    ScreenManager& _screenManager;
    PanelManager& _panelManager;
    Services::PlayerService& _playerService;
};

} // namespace Views::Screens
