#include "views/gameplay/TableView.h"

#include "platform/system/Lifecycle.h"
#include "platform/ui/Button.h"
#include "views/gameplay/GameplayPopupsManager.h"
#include "views/gameplay/TableMark.h"

#include <utility>

namespace Views::Gameplay
{

namespace
{
// The badge sits under the North seat's name, discreetly on the felt.
constexpr Platform::Vec2 TableMarkCentre{960.0f, 292.0f};
// The user's seat, bottom left.
constexpr Platform::Vec2 SouthSeatCentre{260.0f, 930.0f};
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
    // The table stays as it is while it waits to go.
    return Sequence().Do(Step(std::move(beforeHide))).Wait(HideDuration).Do(Step(std::move(afterHide))).Start();
}

void TableView::OnInitialize(const IViewDataContainer*)
{
    _controller->Initialize();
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
    if (_controller)
    {
        _controller->DeInitialize();
        _controller.reset();
    }
}

void TableView::BuildPieces()
{
    _seatButton = Add<Platform::UI::Button>("_seatButton");
    _seatButton->SetAnchor({0.0f, 0.0f});
    _seatButton->SetPivot({0.5f, 0.5f});
    _seatButton->SetSize({SeatButtonSize, SeatButtonSize});
    _seatButton->SetAnchoredPosition(SouthSeatCentre);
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
}

} // namespace Views::Gameplay
