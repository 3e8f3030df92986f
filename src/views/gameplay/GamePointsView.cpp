/*
 * Shows both teams' running totals for the game and animates them as points arrive. The
 * constructor builds the panel and its labels; OnInitialize then starts the controller, subscribes
 * to its two events, fills in the target and slides the panel out and back. Both events end in
 * AddPoints, which waits, adds to the stored totals and counts the labels up to them. RoundEnd and
 * BindViews use the controller unchecked, because they are hooked up only after OnInitialize has
 * found one.
 */
#include "views/gameplay/GamePointsView.h"

#include "localization/LocalizationKeys.h"
#include "localization/widgets/LocalizedText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "views/framework/MorrowExtensions.h"
#include "views/screens/ScreenWidgets.h"

#include <string>
#include <utility>

namespace Views::Gameplay
{

namespace Widgets = Views::Screens::ScreenWidgets;
using Platform::FontWeight;
using Platform::HorizontalAlign;

namespace
{
constexpr float Margin = 40.0f;
constexpr float PanelWidth = 440.0f;
constexpr float PanelHeight = 152.0f;
constexpr float Padding = 24.0f;
constexpr float RowHeight = 52.0f;
constexpr float NameWidth = 156.0f;
constexpr float NumberWidth = 124.0f;
constexpr float TargetGap = 8.0f;

std::string TargetText(int target)
{
    return "/ " + std::to_string(target);
}
} // namespace

GamePointsView::GamePointsView(ViewContext& context, std::unique_ptr<GamePointsViewController> controller)
    : BaseView(context, ViewName), _controller(std::move(controller))
{
    // Anchored to the top left by its bottom edge, so that minus its resting height hides it
    // entirely above the canvas.
    SetAnchor({0.0f, 0.0f});
    SetPivot({0.0f, 1.0f});
    SetSize({PanelWidth, PanelHeight});
    // At rest the bottom edge lies at 40 + 152 = 192, which leaves the top edge 40 below the
    // anchor.
    SetAnchoredPosition({Margin, Margin + PanelHeight});
    SetBlocksTouches(false);
    BuildPanel();
}

ViewTask GamePointsView::show(Callback beforeShow, Callback afterShow)
{
    // Runs the two callbacks in order with no animation between them; the panel's motion is
    // started by OnInitialize instead.
    return Sequence().Do(std::move(beforeShow)).Do(std::move(afterShow)).Start();
}

ViewTask GamePointsView::hide(Callback beforeHide, Callback afterHide)
{
    return Sequence().Do(std::move(beforeHide)).Do(std::move(afterHide)).Start();
}

void GamePointsView::OnInitialize(const IViewDataContainer*)
{
    // Read before the first slide, while the position is still the resting 192. Both slide targets
    // come from this value, so reading it in mid-slide would lose the place to return to.
    _padding = AnchoredPosition().Y;
    // Without a controller the panel stays at rest, with both totals at 0 and no target.
    if (!_controller)
    {
        return;
    }
    _controller->Initialize();
    _onRoundEnd = _controller->OnRoundEnd.Subscribe([this] { RoundEnd(); });
    _onReconnect = _controller->OnReconnect.Subscribe([this](int us, int them) { AddPoints(us, them); });
    _bindViews.AddAction([this] { BindViews(); });
    _bindViews.Invoke().Dispose();

    // The panel steps aside while the table settles and comes back.
    SlideTo(-_padding);
    // The slide out lasts _animationSpeed, 1.0, and the return starts at 3.0, so the panel is
    // fully away for about two seconds.
    Context().Timers().After(ReturnDelay, GetLifetime(), [this] { SlideTo(_padding); });
}

void GamePointsView::OnDeInitialize()
{
    // The view stops listening before the controller shuts down, so nothing raised on the way
    // reaches the labels.
    _onRoundEnd.Dispose();
    _onReconnect.Dispose();
    if (_controller)
    {
        _controller->DeInitialize();
    }
}

void GamePointsView::BuildPanel()
{
    ViewContext& context = Context();
    Widgets::AddPanel(*this, context, "_panel", {0.0f, 0.0f, PanelWidth, PanelHeight});

    // Two rows of 52 in a height of 152 leave 48, so 24 above and 24 below.
    const float top = (PanelHeight - 2.0f * RowHeight) / 2.0f;
    const float numberX = Padding + NameWidth;
    // Names start at 24, totals at 180 and targets at 312, which leaves 440 - 24 - 312 = 104 for
    // the target.
    const float targetX = numberX + NumberWidth + TargetGap;
    const float targetWidth = PanelWidth - Padding - targetX;
    const Widgets::TextLook name{Widgets::BodySize, FontWeight::Regular, Widgets::Text,
                                 HorizontalAlign::Left};
    const Widgets::TextLook number{Widgets::HeadingSize, FontWeight::Bold, Widgets::Text,
                                   HorizontalAlign::Right};
    const Widgets::TextLook target{Widgets::SmallSize + 4.0f, FontWeight::Regular, Widgets::Muted,
                                   HorizontalAlign::Left};

    // Hands the row's two labels back through the reference parameters. Row 0 with "Us" names its
    // nodes _teamUsText, _usPointsText and _maxUsPointsText.
    const auto row = [&](int index, const char* key, const char* suffix, Platform::UI::Label*& points,
                         Platform::UI::Label*& maxPoints)
    {
        const float y = top + static_cast<float>(index) * RowHeight;
        Widgets::AddText(*this, context, std::string("_team") + suffix + "Text", key,
                         {Padding, y, NameWidth, RowHeight}, name)
            ->SetFit(Platform::TextFit::Shrink);
        points = Widgets::AddLabel(*this, std::string("_") + (index == 0 ? "us" : "them") + "PointsText",
                                   {numberX, y, NumberWidth, RowHeight}, number);
        points->SetFit(Platform::TextFit::Shrink);
        maxPoints = Widgets::AddLabel(*this, std::string("_max") + suffix + "PointsText",
                                      {targetX, y + 4.0f, targetWidth, RowHeight}, target);
        maxPoints->SetFit(Platform::TextFit::Shrink);
    };
    row(0, Localization::Keys::ScoreUs, "Us", _usPointsText, _maxUsPointsText);
    row(1, Localization::Keys::ScoreThem, "Them", _themPointsText, _maxThemPointsText);
    _usPointsText->SetText("0");
    _themPointsText->SetText("0");
}

void GamePointsView::BindViews()
{
    const std::string target = TargetText(_controller->GetMaxPoints());
    _maxUsPointsText->SetText(target);
    _maxThemPointsText->SetText(target);
}

void GamePointsView::SlideTo(float y)
{
    // A slide still running would go on driving Y against the new one.
    _slideAnimation.Kill();
    _slideAnimation = Context().Tweens().AnchorMoveY(*this, y, _animationSpeed);
}

void GamePointsView::AddPoints(int us, int them)
{
    Context().Timers().After(AddDelay, GetLifetime(),
                             [this, us, them]
                             {
                                 // Start values are read when the timer fires, not when AddPoints
                                 // is called, so calls closer together than the delay still stack:
                                 // 162 and then 100 count from 0 to 162 and from 162 to 262.
                                 const int usFrom = _usPoints;
                                 const int themFrom = _themPoints;
                                 _usPoints += us;
                                 _themPoints += them;
                                 // The new count starts from the stored total, not from the number
                                 // on screen, so a label interrupted halfway to 162 continues from
                                 // 162.
                                 _usCount.Kill();
                                 _themCount.Kill();
                                 Platform::Tweens& tweens = Context().Tweens();
                                 _usCount = MorrowExtensions::AnimateNumber(tweens, *_usPointsText, usFrom,
                                                                            _usPoints, _animationSpeed);
                                 _themCount = MorrowExtensions::AnimateNumber(
                                     tweens, *_themPointsText, themFrom, _themPoints, _animationSpeed);
                             });
}

void GamePointsView::RoundEnd()
{
    // The event carries no points. They are read now and held by value through the delay, so a
    // later change in the room service doesn't alter them.
    const auto [us, them] = _controller->GetGamePoints();
    AddPoints(us, them);
}

} // namespace Views::Gameplay
