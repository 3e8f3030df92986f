/*
 * Shows two running point totals in a small panel and slides it in and out at the canvas's right
 * edge. The controller's events drive it: a full deal zeroes the totals and schedules the slide
 * in, a trick adds to them, a reconnect replaces them, and the round's end schedules the slide
 * out. A single timer handle and a single tween handle are shared by both directions, so a newer
 * request replaces an older one. The framework's show and hide play no part in the sliding.
 */
#include "views/gameplay/RoundPointsView.h"

#include "localization/LocalizationKeys.h"
#include "localization/widgets/LocalizedText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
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
// The screen's settings button sits in the corner, 96 units wide.
constexpr float RightInset = Margin + 96.0f + 24.0f;
constexpr float PanelWidth = 360.0f;
constexpr float PanelHeight = 128.0f;
constexpr float Padding = 18.0f;
constexpr float TitleHeight = 32.0f;
constexpr float NameHeight = 30.0f;
constexpr float NumberHeight = 44.0f;
} // namespace

RoundPointsView::RoundPointsView(ViewContext& context, std::unique_ptr<RoundPointsViewController> controller)
    : BaseView(context, ViewName), _controller(std::move(controller))
{
    // The view reaches the canvas's right edge, the panel sits inside it left of the settings
    // button: moved right by its own width, the view is off the canvas.
    SetAnchor({1.0f, 0.0f});
    SetPivot({1.0f, 0.0f});
    SetSize({PanelWidth + RightInset, PanelHeight});
    SetAnchoredPosition({0.0f, Margin});
    SetBlocksTouches(false);
    // The labels have to exist before the subscriptions below, because their handlers write to
    // them.
    BuildPanel();

    if (_controller)
    {
        _controller->Initialize();
        _onGetCards = _controller->OnGetCards.Subscribe([this] { RoundStart(); });
        _onRoundEnd = _controller->OnRoundEnd.Subscribe([this] { RoundEnd(); });
        _onTrickEnd = _controller->OnTrickEnd.Subscribe([this](int us, int them) { AddTrick(us, them); });
        _onReconnect =
            _controller->OnReconnect.Subscribe([this](int us, int them) { SetRoundPoints(us, them); });
    }
    // The target is 360 + 160 = 520, the view's full width, which puts its left edge on the
    // canvas's right edge.
    SlideTo(Size().X);
}

// Replaces the totals rather than adding to them, and keeps the stored numbers and the labels in
// step; AddTrick and RoundStart go through here for that reason.
void RoundPointsView::SetRoundPoints(int usNewValue, int themNewValue)
{
    _usPoints = usNewValue;
    _themPoints = themNewValue;
    _usPointsText->SetText(std::to_string(_usPoints));
    _themPointsText->SetText(std::to_string(_themPoints));
}

// Runs both callbacks in order with no animation between them, since the panel's visibility
// follows the round and not the view's own showing.
ViewTask RoundPointsView::show(Callback beforeShow, Callback afterShow)
{
    return Sequence().Do(std::move(beforeShow)).Do(std::move(afterShow)).Start();
}

ViewTask RoundPointsView::hide(Callback beforeHide, Callback afterHide)
{
    return Sequence().Do(std::move(beforeHide)).Do(std::move(afterHide)).Start();
}

void RoundPointsView::OnInitialize(const IViewDataContainer*)
{
    // Listening began with the controller's arrival.
}

void RoundPointsView::OnDeInitialize()
{
    Release();
}

void RoundPointsView::OnDestroy()
{
    BaseView::OnDestroy();
    Release();
}

void RoundPointsView::BuildPanel()
{
    ViewContext& context = Context();
    const float left = 0.0f;
    Widgets::AddPanel(*this, context, "_panel", {left, 0.0f, PanelWidth, PanelHeight});

    // The inner width is 360 - 36 = 324, so each half is 162 wide: the first team starts at x 18,
    // the second at 180, and the divider covers 179 to 181.
    const float inner = PanelWidth - 2.0f * Padding;
    const Widgets::TextLook title{Widgets::SmallSize, FontWeight::Bold, Widgets::Gold,
                                  HorizontalAlign::Center};
    Widgets::AddText(*this, context, "_titleText", Localization::Keys::RoundPointsTitle,
                     {left + Padding, 10.0f, inner, TitleHeight}, title)
        ->SetFit(Platform::TextFit::Shrink);

    // Two halves, each a team's name over its points.
    const float half = inner / 2.0f;
    const Widgets::TextLook name{Widgets::SmallSize, FontWeight::Regular, Widgets::Muted,
                                 HorizontalAlign::Center};
    const Widgets::TextLook number{36.0f, FontWeight::Bold, Widgets::Text, HorizontalAlign::Center};
    const float nameY = 10.0f + TitleHeight;
    const float numberY = nameY + NameHeight;
    const auto team =
        [&](int index, const char* key, const std::string& nameField, const std::string& pointsField)
    {
        const float x = left + Padding + static_cast<float>(index) * half;
        Widgets::AddText(*this, context, nameField, key, {x + 4.0f, nameY, half - 8.0f, NameHeight}, name)
            ->SetFit(Platform::TextFit::Shrink);
        auto* points = Widgets::AddLabel(*this, pointsField, {x, numberY, half, NumberHeight}, number);
        points->SetText("0");
        return points;
    };
    _usPointsText = team(0, Localization::Keys::ScoreUs, "_teamUsText", "_usPointsText");
    _themPointsText = team(1, Localization::Keys::ScoreThem, "_teamThemText", "_themPointsText");

    auto* divider = Widgets::AddPicture(
        *this, context, {}, {},
        {left + PanelWidth / 2.0f - 1.0f, nameY + 4.0f, 2.0f, NameHeight + NumberHeight - 8.0f});
    divider->SetColor(Platform::Color::Hex(0x2F5A45));
}

// Reached from both OnDeInitialize and OnDestroy, so it must stay harmless when run twice. The
// view stops listening before the controller drops its network subscriptions.
void RoundPointsView::Release()
{
    _onGetCards.Dispose();
    _onRoundEnd.Dispose();
    _onTrickEnd.Dispose();
    _onReconnect.Dispose();
    if (_controller)
    {
        _controller->DeInitialize();
    }
}

void RoundPointsView::SlideTo(float x)
{
    // A single slide may drive the x position. An exit left running could hide the panel after it
    // had come back in.
    _slideAnimation.Kill();
    // Off the canvas to the right it would show over the screen's menu when the table slides
    // aside for it: out of the way, the panel is hidden.
    const bool comingIn = x == 0.0f;
    // The exact comparison holds because the callers pass either a literal 0.0f or the view's
    // width.
    if (comingIn)
    {
        SetVisible(true);
    }
    _slideAnimation = Context().Tweens().AnchorMoveX(*this, x, SlideDuration);
    if (!comingIn)
    {
        _slideAnimation.OnComplete([this] { SetVisible(false); });
    }
}

void RoundPointsView::RoundStart()
{
    // The old round's totals are cleared at once, while the slide waits for ShowDelay.
    SetRoundPoints(0, 0);
    // The deal of the last three cards runs first.
    _pendingSlide.Cancel();
    _pendingSlide = Context().Timers().After(ShowDelay, GetLifetime(), [this] { SlideTo(0.0f); });
}

void RoundPointsView::RoundEnd()
{
    // Cancelling drops a slide in that is still waiting, which would otherwise bring the panel
    // back after the round. The final totals stay readable for HideDelay.
    _pendingSlide.Cancel();
    _pendingSlide = Context().Timers().After(HideDelay, GetLifetime(), [this] { SlideTo(Size().X); });
}

// Expects each trick once, as the controller filters repeats: totals of 30 and 12 with a trick of
// 11 and 0 become 41 and 12.
void RoundPointsView::AddTrick(int us, int them)
{
    SetRoundPoints(_usPoints + us, _themPoints + them);
}

} // namespace Views::Gameplay
