/*
 * Holds the player's profile, settings and counts on top of the preferences store. The name,
 * session text, avatar number and two game settings are read once at construction and written
 * through by their setters, while the language and the counts are read from the store at each
 * call. Stored numbers are checked on reading, and setters reject bad ones by throwing.
 * Separately, it keeps one in-memory stream for each of two event kinds, through which callers
 * post and clear event bodies.
 */
#include "services/PlayerService.h"

#include "platform/system/IPreferences.h"
#include "platform/system/ISystemLocale.h"

#include <limits>
#include <stdexcept>

namespace Services
{

using Network::Data::PlayerEvents;

namespace
{
bool IsAvatarIndex(int index)
{
    return index >= 0 && index < PlayerService::AvatarCount;
}
bool IsLanguage(int language)
{
    return language >= 0 && language < PlayerService::LanguageCount;
}

// The code is compared whole and in lower case, so "fr" gives 1 but "fr-FR" would give 0, as any
// other language does.
int LanguageOfDevice(const std::string& languageCode)
{
    if (languageCode == "fr")
    {
        return 1;
    }
    if (languageCode == "de")
    {
        return 2;
    }
    if (languageCode == "es")
    {
        return 3;
    }
    return 0;
}
} // namespace

PlayerService::PlayerService(Platform::IPreferences& preferences, const Platform::ISystemLocale& systemLocale)
    : _preferences(preferences), _systemLocale(systemLocale),
      _usernameStream(preferences.GetString(UsernameKey))
{
    _sessionInfo = _preferences.GetString(SessionInfoKey);
    // A hand-edited or foreign file may hold any number; only 0..13 names an avatar picture.
    const int storedAvatar = _preferences.GetInt(AvatarKey, 0);
    _avatarIndex = IsAvatarIndex(storedAvatar) ? storedAvatar : 0;
    // Only a stored 1 switches this on; a missing key or any other number reads as off.
    _isGameWithDeclarations = _preferences.GetInt(DeclarationsKey, 0) == 1;
    _isExpertComputerPlayers = _preferences.GetInt(ComputerPlayersKey, 0) == 1;
    // Streams exist for these two kinds only; Stream throws for any other, so a new kind has to be
    // added here too.
    for (const auto kind : {PlayerEvents::TrumpPopupState, PlayerEvents::DealCards})
    {
        _eventsStreams.emplace(kind, std::make_unique<Common::ReactiveProperty<StreamBody>>());
    }
}

std::string PlayerService::Username() const
{
    return _usernameStream.Value();
}

void PlayerService::SetUsername(const std::string& username)
{
    // Stored before the stream changes, so whoever reacts to the stream finds the new name already
    // in the preferences.
    _preferences.SetString(UsernameKey, username);
    _usernameStream.SetValue(username);
}

bool PlayerService::HasStoredAvatar() const
{
    // The default of -1 is no avatar, so a missing key and a stored number out of range both give
    // false, where the constructor falls back to avatar 0.
    return IsAvatarIndex(_preferences.GetInt(AvatarKey, -1));
}

PlayerService::AvatarSprite PlayerService::Avatar() const
{
    return _avatarStream.Value();
}

void PlayerService::SetAvatarSprite(AvatarSprite sprite)
{
    // Only the picture changes here; the avatar number and its stored value are set by
    // SetAvatarIndex.
    _avatarStream.SetValue(std::move(sprite));
}

void PlayerService::SetAvatarIndex(int index)
{
    // Checked first, so a bad index leaves both the field and the stored value as they were.
    if (!IsAvatarIndex(index))
    {
        throw std::out_of_range("There is no avatar " + std::to_string(index) + "; avatars are 0 to 13.");
    }
    _avatarIndex = index;
    _preferences.SetInt(AvatarKey, index);
}

int PlayerService::AppLanguage() const
{
    // Read anew each time: until a valid language is stored, the answer follows the device's
    // language, even if that changes while the game runs.
    const int stored = _preferences.HasKey(LanguageKey) ? _preferences.GetInt(LanguageKey, -1) : -1;
    _language = IsLanguage(stored) ? stored : LanguageOfDevice(_systemLocale.LanguageCode());
    return _language;
}

void PlayerService::SetAppLanguage(int language)
{
    if (!IsLanguage(language))
    {
        throw std::out_of_range("There is no language " + std::to_string(language) +
                                "; languages are 0 to 3.");
    }
    _language = language;
    _preferences.SetInt(LanguageKey, language);
}

void PlayerService::SetIsGameWithDeclarations(bool withDeclarations)
{
    _isGameWithDeclarations = withDeclarations;
    _preferences.SetInt(DeclarationsKey, withDeclarations ? 1 : 0);
}

void PlayerService::SetIsExpertComputerPlayers(bool expert)
{
    _isExpertComputerPlayers = expert;
    _preferences.SetInt(ComputerPlayersKey, expert ? 1 : 0);
}

void PlayerService::SetSessionInfo(const std::string& text)
{
    _preferences.SetString(SessionInfoKey, text);
    _sessionInfo = text;
}

void PlayerService::AddToCount(const char* key)
{
    if (!_preferences.HasKey(key))
    {
        _preferences.SetInt(key, 1);
        return;
    }
    const int count = _preferences.GetInt(key, 0);
    // A count kept for years stops at the largest integer instead of wrapping round.
    _preferences.SetInt(key, count == std::numeric_limits<int>::max() ? count : count + 1);
}

void PlayerService::AddGameCount()
{
    AddToCount(GameCountKey);
}

int PlayerService::GetGameCount() const
{
    return _preferences.GetInt(GameCountKey, 0);
}

void PlayerService::AddWonCount()
{
    AddToCount(WonCountKey);
}

double PlayerService::GetWinRate() const
{
    // The won key first appears with the first win, so a player who has only lost gets 0 here.
    if (!_preferences.HasKey(GameCountKey) || !_preferences.HasKey(WonCountKey))
    {
        return 0.0;
    }
    const int games = _preferences.GetInt(GameCountKey, 0);
    const int won = _preferences.GetInt(WonCountKey, 0);
    // Counts that make no sense (no game, more wins than games) come from a damaged file; the
    // panel still shows a rate between 0 and 1.
    if (games <= 0 || won <= 0)
    {
        return 0.0;
    }
    if (won >= games)
    {
        return 1.0;
    }
    // Converted before dividing, as 3 wins in 4 games would give 0 in integers instead of 0.75.
    return static_cast<double>(won) / static_cast<double>(games);
}

Common::ReactiveProperty<PlayerService::StreamBody>& PlayerService::Stream(PlayerEvents kind) const
{
    // Looked up with find, so that an unknown kind throws instead of adding an entry. The map
    // holds pointers, which is why this const method can hand out a stream that may be changed.
    const auto found = _eventsStreams.find(kind);
    if (found == _eventsStreams.end())
    {
        throw std::out_of_range("There is no player stream " + std::to_string(static_cast<int>(kind)) + ".");
    }
    return *found->second;
}

void PlayerService::AddEventToStream(PlayerEvents kind, StreamBody body)
{
    Stream(kind).SetValue(std::move(body));
}

void PlayerService::RemoveEvent(PlayerEvents kind)
{
    // The body is set to null and the stream itself stays in the map, so references handed out by
    // GetStreams remain valid.
    Stream(kind).SetValue(nullptr);
}

const Common::IReadOnlyReactiveProperty<PlayerService::StreamBody>&
PlayerService::GetStreams(PlayerEvents kind) const
{
    return Stream(kind);
}

} // namespace Services
