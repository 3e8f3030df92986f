/*
 * Builds the last-trick panel and moves it as the controller's events arrive. The constructor lays
 * the panel out at its resting place; OnInitialize remembers that height, subscribes and slides
 * the panel off the top. A round's start turns the cards to backs and schedules the slide in, a
 * trick's end or a resumed trick sets new faces and lets them rise, and a round's end schedules
 * the slide out. Both schedules share one timer handle, so a later one replaces an earlier one.
 */
#include "views/gameplay/LastHandView.h"

#include "localization/LocalizationKeys.h"
#include "localization/widgets/LocalizedText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Node.h"
#include "views/gameplay/CardItem.h"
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
// Lined up with the round points panel above it, left of the screen's settings button.
constexpr float RightInset = Margin + 96.0f + 24.0f;
// The upper edge rests at 40 + 128 + 16 = 184, so the lower edge, which the slide moves, rests at
// 184 + 200 = 384.
constexpr float Top = Margin + 128.0f + 16.0f;
constexpr float PanelWidth = 360.0f;
constexpr float PanelHeight = 200.0f;
constexpr float TitleHeight = 32.0f;
constexpr float CardsTop = 48.0f;
constexpr float CardsHeight = PanelHeight - CardsTop - 4.0f;
constexpr float CardSpacing = 80.0f;
constexpr float CardWidth = CardItem::Width * LastHandView::CardScale;
constexpr float CardHeight = CardItem::Height * LastHandView::CardScale;

// The window the cards rise through: nothing of them shows below the panel.
class ClippedArea final : public Platform::UI::Node
{
public:
    using Node::Node;

protected:
    bool ClipsChildren() const override { return true; }
};
} // namespace

LastHandView::LastHandView(ViewContext& context, std::unique_ptr<LastHandViewController> controller)
    : BaseView(context, ViewName), _controller(std::move(controller))
{
    // Anchored to the top right by its bottom edge, so that minus its resting height hides it
    // entirely above the canvas.
    SetAnchor({1.0f, 0.0f});
    SetPivot({1.0f, 1.0f});
    SetSize({PanelWidth, PanelHeight});
    SetAnchoredPosition({-RightInset, Top + PanelHeight});
    SetBlocksTouches(false);
    BuildPanel();
}

// Takes only the card codes from the widgets, so the panel keeps no hold on the trick's own cards.
// Each entry is dereferenced and must not be null.
void LastHandView::RefreshLastHand(const std::vector<std::shared_ptr<CardItem>>& cardItems, int trump)
{
    std::vector<Data::Card> cards;
    for (const auto& item : cardItems)
    {
        cards.push_back(item->GetCardData().code);
    }
    RefreshLastHand(cards, trump);
}

void LastHandView::RefreshLastHand(const std::vector<Data::Card>& cards, int trump)
{
    // Dropping the row by its own height (148) puts it just under the clipping window, so the
    // faces change out of sight before the tween brings it back to 0.
    _cardsPanel->SetAnchoredPosition({_cardsPanel->AnchoredPosition().X, _cardsPanel->Size().Y});
    // With fewer than four cards, the remaining slots keep their former faces and tints.
    for (std::size_t index = 0; index < CardCount && index < cards.size(); ++index)
    {
        _cardItems[index]->SetFrontImage(cards[index]);
        _cardItems[index]->SetTrumpForLastHand(cards[index].suit == trump);
    }
    _refreshAnimation.Kill();
    _refreshAnimation = Context().Tweens().AnchorMoveY(*_cardsPanel, 0.0f, _animationSpeed);
}

// Runs the callbacks in order with no motion: the panel comes and goes with the rounds, not with
// the view's own showing.
ViewTask LastHandView::show(Callback beforeShow, Callback afterShow)
{
    return Sequence().Do(std::move(beforeShow)).Do(std::move(afterShow)).Start();
}

ViewTask LastHandView::hide(Callback beforeHide, Callback afterHide)
{
    return Sequence().Do(std::move(beforeHide)).Do(std::move(afterHide)).Start();
}

void LastHandView::OnInitialize(const IViewDataContainer*)
{
    // Read before the first slide, while the panel still stands where the constructor put it: 384
    // and -384 are the two ends of every slide.
    _padding = AnchoredPosition().Y;
    // Without a controller nothing is subscribed and the panel stays at its resting place.
    if (!_controller)
    {
        return;
    }
    _controller->Initialize();
    _onRoundStart = _controller->OnRoundStart.Subscribe([this] { RoundStart(); });
    _onRoundEnd = _controller->OnRoundEnd.Subscribe([this] { RoundEnd(); });
    _onTrickEnd = _controller->OnTrickEnd.Subscribe([this] { TrickEnd(); });
    _onResumedTrick = _controller->OnResumedTrick.Subscribe(
        [this](const std::vector<Data::Card>& cards, int trump) { RefreshLastHand(cards, trump); });
    SlideTo(-_padding);
}

void LastHandView::OnDeInitialize()
{
    _onRoundStart.Dispose();
    _onRoundEnd.Dispose();
    _onTrickEnd.Dispose();
    _onResumedTrick.Dispose();
    if (_controller)
    {
        _controller->DeInitialize();
    }
}

void LastHandView::BuildPanel()
{
    ViewContext& context = Context();
    Widgets::AddPanel(*this, context, "_panel", {0.0f, 0.0f, PanelWidth, PanelHeight});
    const Widgets::TextLook title{Widgets::SmallSize, FontWeight::Bold, Widgets::Gold,
                                  HorizontalAlign::Center};
    Widgets::AddText(*this, context, "_titleText", Localization::Keys::LastTrickTitle,
                     {18.0f, 10.0f, PanelWidth - 36.0f, TitleHeight}, title)
        ->SetFit(Platform::TextFit::Shrink);

    auto* window = Add<ClippedArea>("_cardsWindow");
    window->SetRect({0.0f, CardsTop, PanelWidth, CardsHeight});
    _cardsPanel = window->Add<Platform::UI::Node>("_cardsPanel");
    // Hung by its top edge, so that Y = 0 is the resting row and Y = its height lies wholly below
    // the window.
    _cardsPanel->SetAnchor({0.5f, 0.0f});
    _cardsPanel->SetPivot({0.5f, 0.0f});
    _cardsPanel->SetSize({PanelWidth, CardsHeight});
    _cardsPanel->SetAnchoredPosition({0.0f, 0.0f});
    AddCards();
}

void LastHandView::AddCards()
{
    // For cards 90 wide the row takes 90 + 3 * 80 = 330 of the panel's 360, and the centres fall
    // at 60, 140, 220 and 300; neighbours overlap by 10.
    const float rowWidth = CardWidth + CardSpacing * static_cast<float>(CardCount - 1);
    const float firstCentre = (PanelWidth - rowWidth) / 2.0f + CardWidth / 2.0f;
    for (std::size_t index = 0; index < CardCount; ++index)
    {
        auto card = CardItem::Create(Context(), *_cardsPanel, "_cardItems[" + std::to_string(index) + "]");
        Platform::UI::Node& rect = *card->GetRect();
        rect.SetAnchor({0.0f, 0.0f});
        rect.SetScale(CardScale);
        rect.SetAnchoredPosition(
            {firstCentre + CardSpacing * static_cast<float>(index), 8.0f + CardHeight / 2.0f});
        card->Initialize(nullptr);
        _cardItems.push_back(std::move(card));
    }
}

void LastHandView::SlideTo(float y)
{
    // Ends a slide still under way, so that two tweens never pull the panel's height in different
    // directions.
    _slideAnimation.Kill();
    _slideAnimation = Context().Tweens().AnchorMoveY(*this, y, _animationSpeed);
}

void LastHandView::RoundStart()
{
    // A slide out still waiting from the previous round would otherwise run during this one.
    _pendingSlide.Cancel();
    _pendingSlide = Context().Timers().After(ShowDelay, GetLifetime(), [this] { SlideTo(_padding); });
    for (const auto& card : _cardItems)
    {
        card->SetDefaultImage();
        card->SetTrumpForLastHand(false);
    }
}

void LastHandView::RoundEnd()
{
    // If a round ended one second after its start, this slide would run at 4 seconds and an
    // uncancelled slide in at 5.2, leaving the panel on the table between rounds.
    _pendingSlide.Cancel();
    _pendingSlide = Context().Timers().After(HideDelay, GetLifetime(), [this] { SlideTo(-_padding); });
}

void LastHandView::TrickEnd()
{
    // The result refers to its card list rather than owning it, so it is used at once and not
    // stored.
    const auto lastHand = _controller->GetLastHand();
    RefreshLastHand(lastHand.CardItems, lastHand.Trump);
}

} // namespace Views::Gameplay
