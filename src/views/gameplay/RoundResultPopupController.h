#pragma once

#include "services/RoomService.h"
#include "views/gameplay/WinLoseState.h"

#include <array>
#include <string>

namespace Localization
{
class LocalizationController;
}

namespace Services
{
class PlayerService;
class SoundManager;
} // namespace Services

namespace Views::Gameplay
{

class GameplayPopupsManager;
struct TableServices;

// The score of the round just played, explained per team ("us" is South–North): who took and
// whether they made it, the trump, and the points by kind.
class RoundResultPopupController
{
public:
    // A team's six texts, in this order.
    enum AnnounceEntry
    {
        Total = 0,
        Taken = 1,
        Capot = 2,
        Belote = 3,
        FourOfAKind = 4,
        Sequences = 5,
    };
    using TeamTexts = std::array<std::string, 6>;

    struct TrumpInfo
    {
        bool IsOurTeam = false; // the contract is South's or North's
        int Suit = -1;          // the trump suit 0..3
    };

    explicit RoundResultPopupController(const TableServices& services);

    // Takes the table's latest round result.
    void Initialize();

    const Services::RoomService::RoundResult& GetRoundResult() const { return _roundResultBody; }
    // Who took and whether they made it; a tie counts for the takers.
    WinLoseState GetWinner() const;
    TrumpInfo GetTrumpInfo() const;
    // One team's texts (see AnnounceEntry): a failed contract gives the takers "0" and the
    // defenders both totals; kinds without points show "-". Plays the round's won or lost sound.
    // Without a round result, six empty texts and no sound.
    TeamTexts GetAnnounces(bool isOurTeam) const;
    bool IsGameWithDeclarations() const;
    std::string GetLocalizedTextByKey(const std::string& key) const;
    // The banner's key of a state.
    static const char* BannerKey(WinLoseState state);

    // Closes the popup (it closes itself once it has been read).
    void ClosePopup();

private:
    Services::PlayerService& _player;
    Services::RoomService& _room;
    Services::SoundManager& _sound;
    GameplayPopupsManager& _popups;
    Localization::LocalizationController& _localization;
    Services::RoomService::RoundResult _roundResultBody;
};

} // namespace Views::Gameplay
