#pragma once

#include "common/SelfDestructiveEvent.h"
#include "common/Subscription.h"
#include "views/framework/BaseView.h"
#include "views/gameplay/ITableContext.h"
#include "views/gameplay/TableViewController.h"

#include <array>
#include <memory>

namespace Platform::UI
{
class Button;
}

namespace Views::Gameplay
{

class DeckView;
class GamePointsView;
class LastHandView;
class OpponentHandView;
class PlayerHandView;
class RoundPointsView;
class Seat;
class TableMark;

// The table of one game, from "Views/TableView": the felt's pieces (deck, the user's hand, the
// three other hands, the four seats, the score panels, the last trick and the badge) and, in
// front of them, the table's popups. It holds the table's own objects for as long as it lives, so
// nothing of one game reaches the next. It shows at once and stays on screen for a second while
// it hides, under the table that replaces it.
class TableView : public BaseView
{
public:
    static constexpr const char* ViewName = "TableView";
    static constexpr double HideDuration = 1.0;
    static constexpr int SeatCount = 4;

    TableView(ViewContext& context, std::unique_ptr<ITableContext> tableContext);
    ~TableView() override;

    // The pieces, for the table and for tests.
    const TableServices& Services() const { return _tableContext->Services(); }
    TableViewController* Controller() const { return _controller.get(); }
    Seat& SeatAt(int playerID) const { return *_seats.at(static_cast<std::size_t>(playerID)); }
    DeckView& Deck() const { return *_deckView; }
    PlayerHandView& PlayerHand() const { return *_playerHandView; }
    // East, North and West, in that order.
    OpponentHandView& OpponentHand(std::size_t index) const { return *_opponentHandViews.at(index); }
    RoundPointsView& RoundPoints() const { return *_roundPointsView; }
    LastHandView& LastHand() const { return *_lastHandView; }
    GamePointsView& GamePoints() const { return *_gamePointsView; }
    TableMark* Mark() const { return _tableMark; }
    Platform::UI::Button& SeatButton() const { return *_seatButton; }

protected:
    ViewTask show(Callback beforeShow, Callback afterShow) override;
    ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    void BuildPieces();
    void BindViews();
    // The pieces that start one frame after the table: the seats, the last trick, the game points.
    void StartLatePieces();

    std::unique_ptr<ITableContext> _tableContext;
    std::unique_ptr<TableViewController> _controller;
    Common::SelfDestructiveEvent<> _bindViews;
    Common::Subscription _onFocusChanged;

    RoundPointsView* _roundPointsView = nullptr;
    LastHandView* _lastHandView = nullptr;
    GamePointsView* _gamePointsView = nullptr;
    DeckView* _deckView = nullptr;
    std::array<OpponentHandView*, SeatCount - 1> _opponentHandViews{};
    std::array<Seat*, SeatCount> _seats{};
    PlayerHandView* _playerHandView = nullptr;
    TableMark* _tableMark = nullptr;
    Platform::UI::Button* _seatButton = nullptr;
};

} // namespace Views::Gameplay
