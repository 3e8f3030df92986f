/*
 * Backs the screen where the player types a nickname and picks an avatar. Initialize loads the
 * stored avatar index, ChooseAvatar and MoveAvatar change only that working copy, and Confirm
 * hands it to the player service together with the name and the picture. Cancel leaves without
 * writing, so the service keeps its former values.
 */
#include "views/screens/NicknameScreenController.h"

#include "services/PlayerService.h"
#include "services/SoundManager.h"
#include "services/SoundType.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/ScreenManager.h"
#include "views/popups/FirstTimePopup.h"

namespace Views::Screens
{

using Views::Gameplay::SoundType;

namespace
{
// UTF-8 bytes after the first of a character have the form 10xxxxxx: in é (C3 A9), C3 & C0 gives
// C0, a start, and A9 & C0 gives 80, a continuation.
constexpr bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string Trimmed(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
    {
        ++begin;
    }
    // Stopping at begin covers text made of spaces only: both ends then meet at size(), and substr
    // gives an empty string.
    while (end > begin && IsSpace(text[end - 1]))
    {
        --end;
    }
    return text.substr(begin, end - begin);
}
} // namespace

NicknameScreenController::NicknameScreenController(const ControllerServices& services)
    : _soundManager(services.Sound), _screenManager(services.Screens), _popupsManager(services.Popups),
      _playerService(services.Player)
{
}

void NicknameScreenController::Initialize()
{
    avatarIndex = _playerService.AvatarIndex();
}

std::string NicknameScreenController::StoredNickname() const
{
    return _playerService.Username();
}

std::string NicknameScreenController::LimitNickname(const std::string& text)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        if (IsContinuationByte(text[at]))
        {
            continue;
        }
        // The cut waits for the start of a 15th character, so the 14th keeps all its bytes:
        // fifteen é are 30 bytes and the cut falls at 28.
        if (characters == MaxNicknameLength)
        {
            return text.substr(0, at);
        }
        ++characters;
    }
    return text;
}

bool NicknameScreenController::IsBlank(const std::string& text)
{
    return Trimmed(text).empty();
}

void NicknameScreenController::ChooseAvatar(int index)
{
    avatarIndex = index;
    _soundManager.PlaySFX(SoundType::Button3);
}

bool NicknameScreenController::MoveAvatar(int step, int avatarCount)
{
    const int moved = avatarIndex + step;
    // The ends don't wrap round: with 8 pictures, +1 from 7 gives 8, which is refused with no
    // sound and the index still at 7.
    if (moved < 0 || moved >= avatarCount)
    {
        return false;
    }
    avatarIndex = moved;
    _soundManager.PlaySFX(SoundType::Swipe);
    return true;
}

NicknameScreenController::ConfirmResult NicknameScreenController::Confirm(const std::string& nickname,
                                                                          const AvatarSprite& avatarSprite,
                                                                          bool isFirstTime)
{
    // Tested ahead of the sound, the transition and the stores, so that a refusal changes nothing.
    if (IsBlank(nickname))
    {
        return ConfirmResult::Refused;
    }
    _soundManager.PlaySFX(SoundType::Button2);
    _screenManager.NicknameToLobbyTransition();
    _playerService.SetUsername(Trimmed(LimitNickname(nickname)));
    _playerService.SetAvatarIndex(avatarIndex);
    _playerService.SetAvatarSprite(avatarSprite);
    if (isFirstTime)
    {
        _popupsManager.ShowPopup<Views::Popups::FirstTimePopup>({.Dim = true, .CloseOnTapOut = true});
    }
    return ConfirmResult::Accepted;
}

void NicknameScreenController::Cancel()
{
    _soundManager.PlaySFX(SoundType::Button2);
    _screenManager.NicknameToLobbyTransition();
}

bool NicknameScreenController::CanCancelWithBackKey() const
{
    return HasStoredNickname() && _popupsManager.IsQueueEmpty();
}

} // namespace Views::Screens
