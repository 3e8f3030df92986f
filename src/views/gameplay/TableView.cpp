#include "views/gameplay/TableView.h"

#include "platform/system/Lifecycle.h"
#include "platform/ui/Button.h"
#include "views/gameplay/DeckView.h"
#include "views/gameplay/DeckViewController.h"
#include "views/gameplay/GamePointsView.h"
#include "views/gameplay/GamePointsViewController.h"
#include "views/gameplay/GameplayPopupsManager.h"
#include "views/gameplay/HandController.h"
#include "views/gameplay/LastHandView.h"
#include "views/gameplay/LastHandViewController.h"
#include "views/gameplay/OpponentHandView.h"
#include "views/gameplay/PlayerHandController.h"
#include "views/gameplay/PlayerHandView.h"
#include "views/gameplay/RoundPointsView.h"
#include "views/gameplay/RoundPointsViewController.h"
#include "views/gameplay/Seat.h"
#include "views/gameplay/SeatController.h"
#include "views/gameplay/TableMark.h"

#include <string>
#include <utility>

namespace Views::Gameplay
{

namespace
{
// The badge sits under the North seat's name, discreetly on the felt.
constexpr Platform::Vec2 TableMarkCentre{960.0f, 292.0f};
// The user's seat, bottom left.
constexpr Platform::Vec2 SouthSeatCentre{260.0f, 930.0f};
// The avatars' centres by seat index: South, East, North, West.
constexpr std::array<Platform::Vec2, TableView::SeatCount> SeatCentres{
    SouthSeatCentre, Platform::Vec2{1770.0f, 470.0f}, Platform::Vec2{960.0f, 120.0f},
    Platform::Vec2{150.0f, 470.0f}};
constexpr float SeatButtonSize = 120.0f;

// A sequence step from a callback the caller may have left empty.
std::function<void()> Step(std::function<void()> callback)
{
    return [callback = std::move(callback)]
    {
        if (callback)
        {
            callback();
        }
    };
}
} // namespace

TableView::TableView(ViewContext& context, std::unique_ptr<ITableContext> tableContext)
    : BaseView(context, ViewName), _tableContext(std::move(tableContext))
{
    Stretch();
    // The table's pieces take taps; the bare felt between them catches none.
    SetBlocksTouches(true);
    _controller = std::make_unique<TableViewController>(Services());
    Services().Popups.SetViewContainer(*this);
    BuildPieces();
}

TableView::~TableView()
{
    // The pieces and popups go first, while the table's own objects that their controllers hold
    // still exist.
    while (ChildCount() > 0)
    {
        Child(ChildCount() - 1)->Detach();
    }
}

ViewTask TableView::show(Callback beforeShow, Callback afterShow)
{
    return Sequence().Do(Step(std::move(beforeShow))).Do(Step(std::move(afterShow))).Start();
}

ViewTask TableView::hide(Callback beforeHide, Callback afterHide)
{
    // The table stays on screen as it is while it waits to go, deaf to the next game's messages,
    // which belong to the table that replaces it.
    return Sequence()
        .Do(Step(std::move(beforeHide)))
        .Do([this] { DeInitialize(); })
        .Wait(HideDuration)
        .Do(Step(std::move(afterHide)))
        .Start();
}

void TableView::OnInitialize(const IViewDataContainer*)
{
    // The round points panel has listened since it was made; the table hears each message next,
    // then the deck, then the hands.
    _roundPointsView->Initialize(nullptr);
    _controller->Initialize();
    _deckView->Initialize(nullptr);
    _playerHandView->Initialize(nullptr);
    for (OpponentHandView* hand : _opponentHandViews)
    {
        hand->Initialize(nullptr);
    }
    // The badge reads the table's name, which the controller has just set.
    _tableMark = Add<TableMark>(Context());
    _tableMark->SetAnchor({0.0f, 0.0f});
    _tableMark->SetPivot({0.5f, 0.5f});
    _tableMark->SetAnchoredPosition(TableMarkCentre);
    _tableMark->SetSiblingIndex(0);

    _bindViews.AddAction([this] { BindViews(); });
    _bindViews.Invoke().Dispose();
    _controller->AddGameCount();

    _onFocusChanged = Context().AppLifecycle.FocusChanged.Subscribe(
        [this](bool hasFocus)
        {
            if (hasFocus && _controller)
            {
                _controller->PauseApplication();
            }
        });
    Context().Timers().NextFrame(GetLifetime(), [this] { StartLatePieces(); });
}

void TableView::OnDeInitialize()
{
    _onFocusChanged.Dispose();
    _deckView->DeInitialize();
    // The other pieces would let go when destroyed; a table on its way out lets go of them now.
    _playerHandView->DeInitialize();
    for (OpponentHandView* hand : _opponentHandViews)
    {
        hand->DeInitialize();
    }
    for (Seat* seat : _seats)
    {
        seat->DeInitialize();
    }
    _roundPointsView->DeInitialize();
    _lastHandView->DeInitialize();
    _gamePointsView->DeInitialize();
    if (_controller)
    {
        _controller->DeInitialize();
        _controller.reset();
    }
}

void TableView::BuildPieces()
{
    // Back to front: the score panels, the deck and the trick, the seats with their bubbles, the
    // user's hand over everything else on the felt; popups go in front of them all. The round
    // points panel listens from the moment its controller is handed to it.
    const TableServices& services = Services();
    ViewContext& context = Context();
    _roundPointsView = Add<RoundPointsView>(context, std::make_unique<RoundPointsViewController>(services));
    _lastHandView = Add<LastHandView>(context, std::make_unique<LastHandViewController>(services));
    _gamePointsView = Add<GamePointsView>(context, std::make_unique<GamePointsViewController>(services));
    _deckView = Add<DeckView>(context, std::make_unique<DeckViewController>(services));
    for (std::size_t index = 0; index < _opponentHandViews.size(); ++index)
    {
        const int seat = static_cast<int>(index) + 1;
        auto* hand = Add<OpponentHandView>(context, std::make_unique<HandController>(services, seat), seat);
        hand->SetName("_opponentHandViews[" + std::to_string(index) + "]");
        hand->SetDeckRect(_deckView->TableCardsRect());
        hand->FollowDeck(*_deckView);
        _opponentHandViews[index] = hand;
    }
    for (int seat = 0; seat < SeatCount; ++seat)
    {
        Seat* view = Add<Seat>(context, seat, std::make_unique<SeatController>(services));
        view->SetAnchor({0.0f, 0.0f});
        view->SetAnchoredPosition(SeatCentres[static_cast<std::size_t>(seat)]);
        _seats[static_cast<std::size_t>(seat)] = view;
    }
    _playerHandView = Add<PlayerHandView>(context, std::make_unique<PlayerHandController>(services));
    _playerHandView->SetDeckRect(_deckView->TableCardsRect());

    _seatButton = Add<Platform::UI::Button>("_seatButton");
    _seatButton->SetAnchor({0.0f, 0.0f});
    _seatButton->SetPivot({0.5f, 0.5f});
    _seatButton->SetSize({SeatButtonSize, SeatButtonSize});
    _seatButton->SetAnchoredPosition(SouthSeatCentre);
    // It lies over the user's avatar and draws nothing of its own.
    _seatButton->SetColor(Platform::Color::White().WithAlpha(0.0f));
}

void TableView::BindViews()
{
    _seatButton->OnClick(
        [this]
        {
            if (_controller)
            {
                _controller->OpenUserInfo();
            }
        });
}

void TableView::StartLatePieces()
{
    if (!IsInitialized())
    {
        return;
    }
    for (Seat* seat : _seats)
    {
        seat->Initialize(nullptr);
    }
    _lastHandView->Initialize(nullptr);
    _gamePointsView->Initialize(nullptr);
}

} // namespace Views::Gameplay
