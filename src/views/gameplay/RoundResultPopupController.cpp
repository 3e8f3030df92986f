/*
 * Explains a finished round to its popup: which side took and whether it held, the trump, and each
 * team's points split by kind. Initialize copies the room's current result into the controller,
 * and the winner, trump and text getters work from that copy, so it has to run before them.
 * GetWinner compares the two totals from the takers' side, and GetAnnounces builds on its answer
 * to decide what a team's total reads. Declarations, localized texts and closing are passed
 * straight on to the services and popup manager held by reference, which must outlive the
 * controller.
 */
#include "views/gameplay/RoundResultPopupController.h"

#include "engine/game/BidTypeExtensions.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationKeys.h"
#include "services/PlayerService.h"
#include "services/SoundManager.h"
#include "views/framework/ControllerServices.h"
#include "views/gameplay/GameplayPopupsManager.h"
#include "views/gameplay/TableServices.h"

#include <string>

namespace Views::Gameplay
{

namespace
{
using Belot::Engine::Game::Announce;
using Belot::Engine::Game::AnnounceType;
using Belot::Engine::Players::PlayerPosition;

bool IsOurSeat(PlayerPosition seat)
{
    return seat == PlayerPosition::South || seat == PlayerPosition::North;
}

// A kind's points, or "-" when the team has none of it.
std::string PointsOrDash(int points)
{
    return points > 0 ? std::to_string(points) : "-";
}

struct AnnounceSums
{
    int Sequences = 0;
    int Fours = 0;
    int Belote = 0;
};

// Adds up one team's declarations in three groups. Only belote and the three four-of-a-kind types
// are named, so a type added later is counted as a sequence until it gets its own case. An empty
// list gives three zeros.
AnnounceSums SumByKind(const std::vector<Announce>& announces)
{
    AnnounceSums sums;
    for (const Announce& announce : announces)
    {
        switch (announce.Type)
        {
        case AnnounceType::Belot:
            sums.Belote += announce.Value();
            break;
        case AnnounceType::FourOfAKind:
        case AnnounceType::FourNines:
        case AnnounceType::FourJacks:
            sums.Fours += announce.Value();
            break;
        default:
            sums.Sequences += announce.Value();
            break;
        }
    }
    return sums;
}
} // namespace

RoundResultPopupController::RoundResultPopupController(const TableServices& services)
    : _player(services.App.Player), _room(services.Room), _sound(services.App.Sound),
      _popups(services.Popups), _localization(services.App.Localization)
{
}

void RoundResultPopupController::Initialize()
{
    _roundResultBody = _room.GetRoundResults();
}

// The result is dereferenced unchecked, so a round result must have been taken first. The strict
// comparisons give a tie to the takers: with South's contract at 81 to 81, us < them is false and
// the state is YouWon.
WinLoseState RoundResultPopupController::GetWinner() const
{
    const auto& result = *_roundResultBody;
    const int us = result.southNorthTotalInRoundPoints;
    const int them = result.eastWestTotalInRoundPoints;
    if (IsOurSeat(result.contract.Player))
    {
        return us < them ? WinLoseState::YouLost : WinLoseState::YouWon;
    }
    return them < us ? WinLoseState::TheyLost : WinLoseState::TheyWon;
}

// Needs a round result, as GetWinner does. The suit number is derived from the contract's bid
// type.
RoundResultPopupController::TrumpInfo RoundResultPopupController::GetTrumpInfo() const
{
    return {IsOurSeat(_roundResultBody->contract.Player),
            Belot::Engine::Game::BidTypeExtensions::TrumpSuitNumber(_roundResultBody->contract.Type)};
}

RoundResultPopupController::TeamTexts RoundResultPopupController::GetAnnounces(bool isOurTeam) const
{
    TeamTexts texts;
    if (!_roundResultBody)
    {
        return texts;
    }
    const auto& result = *_roundResultBody;
    const AnnounceSums sums = SumByKind(isOurTeam ? result.southNorthAnnounce : result.eastWestAnnounce);
    // The winner is worked out once for the round and does not depend on isOurTeam, so asking for
    // either team's texts requests the same sound.
    const WinLoseState winner = GetWinner();
    _sound.PlaySFX(winner == WinLoseState::YouLost ? SoundType::RoundLose : SoundType::RoundWin);

    const int total = isOurTeam ? result.southNorthTotalInRoundPoints : result.eastWestTotalInRoundPoints;
    const int capot = isOurTeam ? result.southNorthCapot : result.eastWestCapot;
    // A failed contract: the takers score nothing and the defenders the whole round.
    const WinLoseState takersFailed = isOurTeam ? WinLoseState::YouLost : WinLoseState::TheyLost;
    const WinLoseState defendersWin = isOurTeam ? WinLoseState::TheyLost : WinLoseState::YouLost;
    // Only the Total text changes with the outcome. If South took and the totals are 70 for us and
    // 92 for them, our Total reads "0" and theirs "162", while Taken still comes from each side's
    // own 70 or 92.
    if (winner == takersFailed)
    {
        texts[Total] = "0";
    }
    else if (winner == defendersWin)
    {
        texts[Total] =
            std::to_string(result.southNorthTotalInRoundPoints + result.eastWestTotalInRoundPoints);
    }
    else
    {
        texts[Total] = std::to_string(total);
    }
    // The team's total already includes its declarations and capot, so card points are what
    // remains after taking them off. A total of 182 with a sequence of 20, a belote of 20 and no
    // capot leaves 142.
    texts[Taken] = std::to_string(total - (sums.Sequences + sums.Fours + sums.Belote) - capot);
    texts[Capot] = PointsOrDash(capot);
    texts[Belote] = PointsOrDash(sums.Belote);
    texts[FourOfAKind] = PointsOrDash(sums.Fours);
    texts[Sequences] = PointsOrDash(sums.Sequences);
    return texts;
}

bool RoundResultPopupController::IsGameWithDeclarations() const
{
    return _player.IsGameWithDeclarations();
}

std::string RoundResultPopupController::GetLocalizedTextByKey(const std::string& key) const
{
    return _localization.GetLocalizedTextByKey(key);
}

const char* RoundResultPopupController::BannerKey(WinLoseState state)
{
    namespace Keys = Localization::Keys;
    switch (state)
    {
    case WinLoseState::YouWon:
        return Keys::FinalScoreWonYou;
    case WinLoseState::YouLost:
        return Keys::FinalScoreLoseYou;
    case WinLoseState::TheyWon:
        return Keys::FinalScoreWonThey;
    case WinLoseState::TheyLost:
        return Keys::FinalScoreLoseThey;
    }
    // Reached only by a value outside the four states above; it keeps the function returning a
    // valid key.
    return Keys::FinalScoreWonYou;
}

void RoundResultPopupController::ClosePopup()
{
    _popups.HidePopup();
}

} // namespace Views::Gameplay
