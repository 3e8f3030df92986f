#pragma once

#include "common/CompositeDisposable.h"
#include "views/gameplay/TableServices.h"

#include <memory>
#include <string>

namespace Network::Data
{
class GameEndBody;
class RoundResultBody;
class ValidBidsBody;
} // namespace Network::Data

namespace Platform::UI
{
class Node;
}

namespace Views::Gameplay
{

// The logic of the table as a whole: the table's name on its badge, the bidding popup of the
// user's turn (the first turn's or the second's, once per turn and deal), the round result once
// per deal, the game result once per table, and the paused popup when the user comes back to a
// game still on. Made per table; main thread only.
class TableViewController
{
public:
    explicit TableViewController(const TableServices& services);
    ~TableViewController();
    TableViewController(const TableViewController&) = delete;
    TableViewController& operator=(const TableViewController&) = delete;

    // Names the table on its badge and listens to the table's popups and to GetCards, RoundEnd,
    // GameEnd and ValidBids until de-initialised; de-initialising also ends the contract's trump.
    void Initialize();
    void DeInitialize();

    // Every new table popup goes in front of the table's other pieces.
    void CurrentGameplayPopup(Platform::UI::Node& popup);
    // A deal: the bidding popups and the round result may be shown again.
    void GetCards();
    // The user's turn to bid: the popup of that turn, at most once per turn and deal.
    void ShowValidBids(const std::shared_ptr<const Network::Data::ValidBidsBody>& body);
    // The round's end (four times in a row): the trump ends every time, the result shows once.
    void ShowRoundResult(const std::shared_ptr<const Network::Data::RoundResultBody>& body);
    // The game's end: its result, once.
    void ShowGameResult(const std::shared_ptr<const Network::Data::GameEndBody>& body);
    // The application has its focus back: the paused popup, unless already paused or the game is over.
    void PauseApplication();

    void ShowTakeSingleTrumpPopup();
    void ShowTakeTrumpPopup();

    std::string GetLoaclizedText(const std::string& key) const;
    void AddGameCount();
    // The user's seat has nothing to open.
    void OpenUserInfo() {}

    // The per-table flags, for tests.
    bool IsRoundResultShown() const { return _isRoundResultShown; }
    bool IsGameEndShown() const { return _isGameEndShown; }

private:
    const TableServices& _services;
    Common::CompositeDisposable _disposables;
    bool _isRoundResultShown = false;
    bool _isGameEndShown = false;
    bool _isTrumpSingleShown = false;
    bool _isTrumpShown = false;
};

} // namespace Views::Gameplay
