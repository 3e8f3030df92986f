#pragma once

#include "common/ReactiveProperty.h"
#include "network/data/BaseStreamBody.h"
#include "network/data/PlayerEvents.h"

#include <map>
#include <memory>
#include <string>

namespace Platform
{
class IPreferences;
class ISystemLocale;
class Sprite;
} // namespace Platform

namespace Services
{

// What the game knows about its user: nickname, avatar, interface language, declarations on or
// off, games played and won, persisted in the preferences and written through at every change;
// and a few facts of the running game that several views share (trump suit, paused flag, the
// trump popup's state). One per scene; main thread only.
class PlayerService
{
public:
    using StreamBody = std::shared_ptr<const Network::Data::BaseStreamBody>;
    using AvatarSprite = std::shared_ptr<const Platform::Sprite>;

    // Preference keys.
    static constexpr const char* UsernameKey = "player-service-username";
    static constexpr const char* SessionInfoKey = "player-service-session-info";
    static constexpr const char* GameCountKey = "game-count";
    static constexpr const char* WonCountKey = "won-count";
    static constexpr const char* AvatarKey = "avatar-key";
    static constexpr const char* LanguageKey = "language-key";
    static constexpr const char* DeclarationsKey = "is-declaration-enabled-key";
    static constexpr const char* ComputerPlayersKey = "computer-players-level-key";

    // Avatar pictures are numbered 0..13; languages 0..3 (English, French, Deutsch, Spain).
    static constexpr int AvatarCount = 14;
    static constexpr int LanguageCount = 4;

    PlayerService(Platform::IPreferences& preferences, const Platform::ISystemLocale& systemLocale);

    // Nickname: persisted, then published.
    std::string Username() const;
    const Common::IReadOnlyReactiveProperty<std::string>& UsernameObservable() const
    {
        return _usernameStream;
    }
    void SetUsername(const std::string& username);

    // The avatar picture, held for this scene only, and its persisted index. A stored index
    // outside 0..13 reads as 0; setting one throws std::out_of_range.
    AvatarSprite Avatar() const;
    const Common::IReadOnlyReactiveProperty<AvatarSprite>& AvatarSpriteObservable() const
    {
        return _avatarStream;
    }
    void SetAvatarSprite(AvatarSprite sprite);
    int AvatarIndex() const { return _avatarIndex; }
    void SetAvatarIndex(int index);
    // Whether the preferences hold an avatar index of their own (an integer in 0..13).
    bool HasStoredAvatar() const;

    // The interface language: the stored choice, or else the device's language (French 1,
    // German 2, Spanish 3, any other 0), which is not stored. A stored number outside 0..3 is
    // ignored; setting one throws std::out_of_range.
    int AppLanguage() const;
    void SetAppLanguage(int language);

    // Whether games are played with declarations (stored as 1 or 0; off unless stored as 1).
    bool IsGameWithDeclarations() const { return _isGameWithDeclarations; }
    void SetIsGameWithDeclarations(bool withDeclarations);

    // Whether the computer seats of the next tables are Expert players (stored as 1) rather than
    // standard ones (anything else).
    bool IsExpertComputerPlayers() const { return _isExpertComputerPlayers; }
    void SetIsExpertComputerPlayers(bool expert);

    const std::string& SessionInfo() const { return _sessionInfo; }
    void SetSessionInfo(const std::string& text);

    // Statistics: games started and games won by the user's team.
    void AddGameCount();
    int GetGameCount() const;
    void AddWonCount();
    // Games won divided by games started, 0 while either count is absent; between 0 and 1.
    double GetWinRate() const;

    // Facts of the running game, not persisted: the trump suit (0..3, -1 outside a contract) and
    // whether the game is paused.
    int Trump() const { return _trump; }
    void SetTrump(int suit) { _trump = suit; }
    void SetIsPaused(bool paused) { _isPaused = paused; }
    bool GetIsPaused() const { return _isPaused; }

    // The player service's streams, one per PlayerEvents kind (null until something is added).
    void AddEventToStream(Network::Data::PlayerEvents kind, StreamBody body);
    void RemoveEvent(Network::Data::PlayerEvents kind);
    const Common::IReadOnlyReactiveProperty<StreamBody>& GetStreams(Network::Data::PlayerEvents kind) const;

private:
    Common::ReactiveProperty<StreamBody>& Stream(Network::Data::PlayerEvents kind) const;
    void AddToCount(const char* key);

    Platform::IPreferences& _preferences;
    const Platform::ISystemLocale& _systemLocale;

    std::map<Network::Data::PlayerEvents, std::unique_ptr<Common::ReactiveProperty<StreamBody>>>
        _eventsStreams;
    Common::ReactiveProperty<std::string> _usernameStream;
    Common::ReactiveProperty<AvatarSprite> _avatarStream;
    int _avatarIndex = 0;
    bool _isGameWithDeclarations = false;
    bool _isExpertComputerPlayers = false;
    mutable int _language = 0;
    std::string _sessionInfo;
    int _trump = -1;
    bool _isPaused = false;
};

} // namespace Services
