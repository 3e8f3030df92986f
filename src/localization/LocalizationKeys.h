#pragma once

#include <array>

// The keys of the text tables, one constant per text that the code or a view shows, grouped by
// view. Every string literal in this file is a key that all four tables hold, and every key of
// the tables is here (a test checks both ways); so comments in this file quote nothing.
namespace Localization::Keys
{

// Loading screen.
inline constexpr const char* LoadingTitle = "loading-title";
inline constexpr const char* LoadingText = "loading-text";

// Nickname screen.
inline constexpr const char* NicknameTitle = "nickname-title";
inline constexpr const char* NicknameSubtitle = "nickname-subtitle";
inline constexpr const char* NicknamePlaceholder = "nickname-placeholder";
inline constexpr const char* NicknameLengthHint = "nickname-length-hint";
inline constexpr const char* NicknameAvatarTitle = "nickname-avatar-title";
inline constexpr const char* NicknameConfirm = "nickname-confirm";
inline constexpr const char* NicknameCancel = "nickname-cancel";
inline constexpr const char* NicknameReset = "nickname-reset";

// Lobby screen: the three tables (their names also show on the gameplay table's badge).
inline constexpr const char* LobbyTitle = "lobby-title";
inline constexpr const char* GameStructureMicroTable = "game-structure-micro-table";
inline constexpr const char* GameStructureClassicTable = "game-structure-classic-table";
inline constexpr const char* GameStructureProfessionalTable = "game-structure-professional-table";
inline constexpr const char* LobbyMicroTableDescription = "lobby-micro-table-description";
inline constexpr const char* LobbyClassicTableDescription = "lobby-classic-table-description";
inline constexpr const char* LobbyProfessionalTableDescription = "lobby-professional-table-description";
inline constexpr const char* LobbyTablePoints = "lobby-table-points";
inline constexpr const char* LobbyTablePlay = "lobby-table-play";

// Top panel.
inline constexpr const char* TopPanelProfile = "top-panel-profile";
inline constexpr const char* TopPanelSettings = "top-panel-settings";

// User info panel.
inline constexpr const char* UserInfoTitle = "user-info-title";
inline constexpr const char* UserInfoGamesPlayed = "user-info-games-played";
inline constexpr const char* UserInfoWinRate = "user-info-win-rate";
inline constexpr const char* UserInfoEditNickname = "user-info-edit-nickname";

// Continue game popup (a saved game was resumed at start-up).
inline constexpr const char* ContinueGameTitle = "continue-game-title";
inline constexpr const char* ContinueGameMessage = "continue-game-message";
inline constexpr const char* ContinueGameContinue = "continue-game-continue";
inline constexpr const char* ContinueGameNo = "continue-game-no";

// Leave game popup.
inline constexpr const char* LeaveGameTitle = "leave-game-title";
inline constexpr const char* LeaveGameMessage = "leave-game-message";
inline constexpr const char* LeaveGameYes = "leave-game-yes";
inline constexpr const char* LeaveGameNo = "leave-game-no";

// Game paused popup (shown on coming back to the application).
inline constexpr const char* GamePausedTitle = "game-paused-title";
inline constexpr const char* GamePausedMessage = "game-paused-message";
inline constexpr const char* GamePausedYes = "game-paused-yes";
inline constexpr const char* GamePausedNo = "game-paused-no";

// Exit game popup.
inline constexpr const char* ExitGameTitle = "exit-game-title";
inline constexpr const char* ExitGameMessage = "exit-game-message";
inline constexpr const char* ExitGameYes = "exit-game-yes";
inline constexpr const char* ExitGameNo = "exit-game-no";

// First time popup (after the first nickname).
inline constexpr const char* FirstTimeTitle = "first-time-title";
inline constexpr const char* FirstTimeMessage = "first-time-message";
inline constexpr const char* FirstTimeShowRules = "first-time-show-rules";
inline constexpr const char* FirstTimeCancel = "first-time-cancel";

// Rules popup: title, tabs, page counter (2 of 8) and buttons; the pages follow.
inline constexpr const char* RulesTitle = "rules-title";
inline constexpr const char* RulesTabRules = "rules-tab-rules";
inline constexpr const char* RulesTabDeclarations = "rules-tab-declarations";
inline constexpr const char* SequenceOf = "sequence-of";
inline constexpr const char* RulesNext = "rules-next";
inline constexpr const char* RulesBack = "rules-back";

// Settings popup.
inline constexpr const char* SettingsTitle = "settings-title";
inline constexpr const char* SettingsMusic = "settings-music";
inline constexpr const char* SettingsSound = "settings-sound";
inline constexpr const char* SettingsDeclarations = "settings-declarations";
inline constexpr const char* SettingsComputerPlayers = "settings-computer-players";
inline constexpr const char* SettingsComputerPlayersStandard = "settings-computer-players-standard";
inline constexpr const char* SettingsComputerPlayersExpert = "settings-computer-players-expert";
inline constexpr const char* SettingsLanguage = "settings-language";
inline constexpr const char* SettingsRules = "settings-rules";
inline constexpr const char* SettingsExit = "settings-exit";
inline constexpr const char* SettingsDeclarationsInfoTitle = "settings-declarations-info-title";
inline constexpr const char* SettingsDeclarationsInfoText = "settings-declarations-info-text";

// Language names for the settings popup's language label: each language in its own words, the same in every
// table.
inline constexpr const char* LanguageNameEnglish = "language-name-english";
inline constexpr const char* LanguageNameFrench = "language-name-french";
inline constexpr const char* LanguageNameGerman = "language-name-german";
inline constexpr const char* LanguageNameSpanish = "language-name-spanish";

// Gameplay screen: the settings panel that slides out.
inline constexpr const char* GameplaySettingsTitle = "gameplay-settings-title";
inline constexpr const char* GameplaySettingsLeave = "gameplay-settings-leave";
inline constexpr const char* GameplaySettingsRules = "gameplay-settings-rules";
inline constexpr const char* GameplaySettingsMusic = "gameplay-settings-music";
inline constexpr const char* GameplaySettingsSound = "gameplay-settings-sound";

// Seats: bid bubbles (Pass or the suit taken), the dealer marker, belote bubbles.
inline constexpr const char* AtTablePass = "at-table-pass";
inline constexpr const char* CardTypesClubs = "card-types-clubs";
inline constexpr const char* CardTypesDiamonds = "card-types-diamonds";
inline constexpr const char* CardTypesHearts = "card-types-hearts";
inline constexpr const char* CardTypesSpades = "card-types-spades";
inline constexpr const char* AtTableDealer = "at-table-dealer";
inline constexpr const char* AtTableBelote = "at-table-belote";
inline constexpr const char* AtTableRebelote = "at-table-rebelote";

// Seats: declaration bubbles of the first trick, keyed by the declaration type's name.
inline constexpr const char* AnnounceBelot = "Belot";
inline constexpr const char* AnnounceSequenceOf3 = "SequenceOf3";
inline constexpr const char* AnnounceSequenceOf4 = "SequenceOf4";
inline constexpr const char* AnnounceSequenceOf5 = "SequenceOf5";
inline constexpr const char* AnnounceSequenceOf6 = "SequenceOf6";
inline constexpr const char* AnnounceSequenceOf7 = "SequenceOf7";
inline constexpr const char* AnnounceSequenceOf8 = "SequenceOf8";
inline constexpr const char* AnnounceFourOfAKind = "FourOfAKind";
inline constexpr const char* AnnounceFourNines = "FourNines";
inline constexpr const char* AnnounceFourJacks = "FourJacks";

// Bidding popups: first turn (take the turned-up card or pass), second turn (name another suit or pass).
inline constexpr const char* BiddingFirstTurnTitle = "bidding-first-turn-title";
inline constexpr const char* BiddingFirstTurnMessage = "bidding-first-turn-message";
inline constexpr const char* BiddingSecondTurnTitle = "bidding-second-turn-title";
inline constexpr const char* BiddingSecondTurnMessage = "bidding-second-turn-message";
inline constexpr const char* BiddingTake = "bidding-take";
inline constexpr const char* BiddingPass = "bidding-pass";

// Score panels: the teams, the game points (/ target is written by the code), the round points, the last
// trick.
inline constexpr const char* ScoreUs = "score-us";
inline constexpr const char* ScoreThem = "score-them";
inline constexpr const char* GamePointsTitle = "game-points-title";
inline constexpr const char* GamePointsTarget = "game-points-target";
inline constexpr const char* RoundPointsTitle = "round-points-title";
inline constexpr const char* LastTrickTitle = "last-trick-title";

// Round result popup: the rows of the score sheet; the banner takes a final-score key.
inline constexpr const char* RoundResultTitle = "round-result-title";
inline constexpr const char* RoundResultTrump = "round-result-trump";
inline constexpr const char* RoundResultTaken = "round-result-taken";
inline constexpr const char* RoundResultBelote = "round-result-belote";
inline constexpr const char* RoundResultFourOfAKind = "round-result-four-of-a-kind";
inline constexpr const char* RoundResultSequences = "round-result-sequences";
inline constexpr const char* RoundResultCapot = "round-result-capot";
inline constexpr const char* RoundResultTotal = "round-result-total";

// Result banners of the round and game result popups (the key of their lost contract ends with a space).
inline constexpr const char* FinalScoreWonYou = "final-score-won-you";
inline constexpr const char* FinalScoreLoseYou = "final-score-lose-you";
inline constexpr const char* FinalScoreWonThey = "final-score-won-they";
inline constexpr const char* FinalScoreLoseThey = "final-score-lose-they ";

// Game result popup.
inline constexpr const char* GameResultTitle = "game-result-title";
inline constexpr const char* GameResultReplayTitle = "game-result-replay-title";
inline constexpr const char* GameResultReplay = "game-result-replay";
inline constexpr const char* GameResultLeave = "game-result-leave";

// A page of the rules popup: its title and its body text (paragraphs separated by line breaks).
struct RulesPageKeys
{
    const char* Title;
    const char* Text;
};

// The rules tab, in page order.
inline constexpr std::array<RulesPageKeys, 8> RulesPages = {{
    {"rules-page-1-title", "rules-page-1-text"},
    {"rules-page-2-title", "rules-page-2-text"},
    {"rules-page-3-title", "rules-page-3-text"},
    {"rules-page-4-title", "rules-page-4-text"},
    {"rules-page-5-title", "rules-page-5-text"},
    {"rules-page-6-title", "rules-page-6-text"},
    {"rules-page-7-title", "rules-page-7-text"},
    {"rules-page-8-title", "rules-page-8-text"},
}};

// The declarations tab, in page order; its last page opens when the popup is shown during a game.
inline constexpr std::array<RulesPageKeys, 5> DeclarationsPages = {{
    {"declarations-page-1-title", "declarations-page-1-text"},
    {"declarations-page-2-title", "declarations-page-2-text"},
    {"declarations-page-3-title", "declarations-page-3-text"},
    {"declarations-page-4-title", "declarations-page-4-text"},
    {"declarations-page-5-title", "declarations-page-5-text"},
}};

} // namespace Localization::Keys
