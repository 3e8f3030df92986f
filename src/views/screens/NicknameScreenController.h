#pragma once

#include "views/framework/ControllerServices.h"

#include <cstddef>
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
class PopupsManager;
class ScreenManager;
} // namespace Views

namespace Views::Screens
{

// The rules of the nickname screen: the nickname's length, choosing and moving through the
// avatars with their sounds, and what confirming and cancelling store and where they go.
class NicknameScreenController
{
public:
    using AvatarSprite = std::shared_ptr<const Platform::Sprite>;

    // A nickname is at most this many characters.
    static constexpr std::size_t MaxNicknameLength = 14;

    explicit NicknameScreenController(const ControllerServices& services);

    // Takes the stored avatar as the one being chosen.
    void Initialize();
    void DeInitialize() {}

    // The stored nickname (empty the first time).
    std::string StoredNickname() const;
    bool HasStoredNickname() const { return !StoredNickname().empty(); }

    // The text as the input may hold it: its first 14 characters (a character is a whole UTF-8
    // sequence, so an accented letter is never cut in half).
    static std::string LimitNickname(const std::string& text);
    // A nickname made of spaces only is no nickname.
    static bool IsBlank(const std::string& text);

    // Avatars: a tap chooses one (sound Button3); a move by -1 or +1 is taken only within the
    // avatarCount pictures (sound Swipe) and says whether it was.
    void ChooseAvatar(int index);
    bool MoveAvatar(int step, int avatarCount);

    // Confirming an empty (or blank) nickname is refused and stores nothing. Otherwise: sound
    // Button2, back to the lobby, the nickname (without surrounding spaces) and avatar stored, the
    // chosen picture published as the avatar, and the first-time popup after a first nickname.
    enum class ConfirmResult
    {
        Refused,
        Accepted,
    };
    ConfirmResult Confirm(const std::string& nickname, const AvatarSprite& avatarSprite, bool isFirstTime);
    // Back to the lobby with nothing stored (sound Button2).
    void Cancel();
    // The back key cancels too, once a nickname is stored and while no popup is over the screen.
    bool CanCancelWithBackKey() const;

    // The avatar being chosen.
    int avatarIndex = 0;

private:
    Services::SoundManager& _soundManager;
    ScreenManager& _screenManager;
    PopupsManager& _popupsManager;
    Services::PlayerService& _playerService;
};

} // namespace Views::Screens
