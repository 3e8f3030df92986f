#include "views/gameplay/OpponentHandView.h"

#include "platform/tween/Tweens.h"
#include "views/framework/MorrowExtensions.h"
#include "views/gameplay/DeckView.h"

#include <array>
#include <string>
#include <utility>

namespace Views::Gameplay
{

using Platform::Ease;
using Platform::RotationPath;
using Platform::Vec2;
using Platform::UI::Node;
using Platform::UI::Reparent;

namespace
{
constexpr int NorthSeat = 2;
constexpr int FirstDealCards = 5;
constexpr int WholeHandCards = 8;
constexpr double AppearSeconds = 0.03;
constexpr double AnnounceScaleSeconds = 0.3;
constexpr double AnnounceTurnSeconds = 0.3;
constexpr double AnnounceHoldSeconds = 1.3;
constexpr float AnnounceFanStep = 15.0f;
constexpr double ClosedHandSeconds = 0.25;
constexpr float CanvasWidth = 1920.0f;
constexpr float CanvasHeight = 1080.0f;

// By engine seat index (East 1, North 2, West 3; South's entries are unused): the seat's avatar,
// the hand's own point relative to the table cards' rectangle, and the names of its played cards.
constexpr std::array<Vec2, 4> AvatarPoints{Vec2{260.0f, 930.0f}, Vec2{1770.0f, 470.0f}, Vec2{960.0f, 120.0f},
                                           Vec2{150.0f, 470.0f}};
constexpr std::array<Vec2, 4> DeckPoints{Vec2{0.0f, 108.0f}, Vec2{100.0f, 55.0f}, Vec2{0.0f, -50.0f},
                                         Vec2{-100.0f, 55.0f}};
constexpr std::array<const char*, 4> PlayedCardNames{"_southCard", "_eastCard", "_northCard", "_westCard"};
// How far the closed fan's middle card stands out from the avatar's centre, away from the table.
constexpr float ClosedHandLift = 40.0f;

std::size_t Slot(int seat)
{
    return static_cast<std::size_t>(seat & 3);
}

// The canvas direction a rotation (clockwise degrees from straight up) points to.
Vec2 Direction(float degrees)
{
    switch (static_cast<int>(degrees))
    {
    case 90:
        return {1.0f, 0.0f};
    case -90:
        return {-1.0f, 0.0f};
    default:
        return {0.0f, -1.0f};
    }
}
} // namespace

OpponentHandView::OpponentHandView(ViewContext& context, std::unique_ptr<HandController> controller,
                                   int playerID)
    : BaseHandView(context, ViewName), _controller(std::move(controller)), _playerID(playerID)
{
    _angle = ClosedCardAngle;
    HandPanel().SetAnchoredPosition(AvatarPoints[Slot(_playerID)]);
    const Vec2 outwards = Direction(SeatAngle());
    FanPivot().SetAnchoredPosition(AvatarPoints[Slot(_playerID)] +
                                   outwards * (ClosedHandLift - ClosedFanRadius));
}

void OpponentHandView::FollowDeck(DeckView& deck)
{
    _handlers.push_back(deck.OnBatchDealt.Subscribe(
        [this](int seat, int dealCards, int count)
        {
            if (seat != _playerID)
            {
                return;
            }
            // The first deal's batch is the whole hand; the completing deal's makes it eight, less
            // what the seat has played of this round already (a resumed round).
            const int played = _controller ? _controller->PlayedThisRound() : 0;
            SetClosedCount(dealCards == FirstDealCards ? count : WholeHandCards - played);
        }));
    _handlers.push_back(deck.OnOpenCardDealt.Subscribe(
        [this](int seat)
        {
            if (seat == _playerID)
            {
                SetClosedCount(ClosedCardCount() + 1);
            }
        }));
}

void OpponentHandView::OnInitialize(const IViewDataContainer* dataContainer)
{
    BaseHandView::OnInitialize(dataContainer);
    if (!_controller)
    {
        return;
    }
    _controller->Initialize();
    _controller->SetID(_playerID);
    _playCardDuration = _playerID == NorthSeat ? NorthPlayCardDuration : PlayCardDuration;
    _handlers.push_back(_controller->OnGetCard.Subscribe([this](const Data::CardData& cardData, int trump)
                                                         { PlayCard(cardData, trump); }));
    _handlers.push_back(_controller->OnGetAnnounces.Subscribe([this](const std::vector<Data::Card>& cards)
                                                              { ShowAnnouncement(cards); }));
    _handlers.push_back(_controller->OnNewDeal.Subscribe([this] { ClearClosedHand(); }));
}

void OpponentHandView::OnDeInitialize()
{
    _handlers.clear();
    if (_controller)
    {
        _controller->DeInitialize();
        _controller.reset();
    }
}

Vec2 OpponentHandView::OwnDeckPoint() const
{
    return DeckRect().WorldPosition() + DeckPoints[Slot(_playerID)];
}

Vec2 OpponentHandView::OffsetFromDeck() const
{
    // A screen's width to the seat's side (East right, West left), a screen's height up for North:
    // the declared cards come in from beyond the seat's edge of the table.
    return {CanvasWidth * static_cast<float>(2 - _playerID), _playerID == NorthSeat ? -CanvasHeight : 0.0f};
}

Vec2 OpponentHandView::PlayedCardPosition() const
{
    // East (50, 50), North (0, 0), West (-50, 50) from the hand's point, the second number upwards.
    const Vec2 offset{100.0f - 50.0f * static_cast<float>(_playerID), _playerID == NorthSeat ? 0.0f : -50.0f};
    return DeckPoints[Slot(_playerID)] + offset;
}

Vec2 OpponentHandView::AnnouncementPosition() const
{
    return OwnDeckPoint() + OffsetFromDeck() * (1.0f / 3.0f);
}

float OpponentHandView::SeatAngle() const
{
    // The closed cards lean away from the table: East to the right, North up, West to the left.
    return _playerID == NorthSeat ? 0.0f : (_playerID == 1 ? 90.0f : -90.0f);
}

void OpponentHandView::PlayCard(const Data::CardData& cardData, int trump)
{
    // The card leaves the closed hand where its last card lies.
    Vec2 start = HandPanel().WorldPosition();
    if (!_hand.empty())
    {
        if (Node* last = _hand.back()->GetRect())
        {
            start = last->WorldPosition();
        }
        _hand.back()->Destroy();
        _hand.pop_back();
        AlignClosedHand(ClosedHandSeconds);
    }

    auto widget = CardItem::Create(Context(), HandPanel(), PlayedCardNames[Slot(_playerID)]);
    widget->Initialize(nullptr);
    widget->SetCardData(cardData);
    widget->SetFrontImage(cardData.code);
    widget->SetCardItemState(CardItemState::Opened);
    Node& rect = *widget->GetRect();
    rect.SetWorldPosition(start);
    rect.SetScale(0.0f);
    rect.SetParent(DeckRect(), Reparent::KeepWorld);
    Context().Tweens().Scale(rect, _playedCardScale, AppearSeconds);
    // Turned towards its seat: East -90, North 0, West 90 (clockwise).
    rect.SetRotation(90.0f * static_cast<float>(_playerID) - 180.0f);
    Context().Tweens().AnchorMove(rect, PlayedCardPosition(), _playCardDuration).SetEase(Ease::OutExpo);
    widget->SetTrump(trump);
    _playedCardsList.push_back(widget);
    std::erase_if(_playedCardsList, [](const auto& item) { return item->IsDestroyed(); });
    if (_controller)
    {
        _controller->AddCardItemToRoomService(std::move(widget));
    }
}

void OpponentHandView::ShowAnnouncement(const std::vector<Data::Card>& cards)
{
    const int count = static_cast<int>(cards.size());
    const float fan = static_cast<float>((count * 15) / 2);
    // Clockwise on the canvas: East 90, North 180, West -90.
    const float base = 90.0f * static_cast<float>(_playerID) - 360.0f + (_playerID == 1 ? 360.0f : 0.0f);
    const Vec2 away = OwnDeckPoint() + OffsetFromDeck();
    const Vec2 shown = AnnouncementPosition();
    const int trump = _controller ? _controller->GetTrump() : -1;
    Node& parent = AnnouncementParent();
    for (int order = 0; order < count; ++order)
    {
        const Data::Card card = cards[static_cast<std::size_t>(order)];
        auto widget = CardItem::Create(Context(), HandPanel(), "_announce[" + std::to_string(order) + "]");
        widget->Initialize(nullptr);
        widget->SetCardData(Data::CardData(nullptr, card));
        widget->SetFrontImage(card);
        widget->SetTrumpForLastHand(card.suit == trump);
        widget->SetCardItemState(CardItemState::Opened);
        Node& rect = *widget->GetRect();
        rect.SetScale(0.0f);
        rect.SetParent(parent, Reparent::KeepLocal);
        rect.SetAnchor({0.0f, 0.0f});
        // The cards turn about their lower edge, as a hand held out, so that every index shows.
        rect.SetPivot({0.5f, 1.0f});
        Context().Tweens().Scale(rect, _playedCardScale, AnnounceScaleSeconds);
        rect.SetRotation(base);
        rect.SetWorldPosition(away);
        const float turned = base - (fan - AnnounceFanStep * static_cast<float>(order));
        // Each step finds the widget again: the table may have gone meanwhile.
        const auto step = [widget](auto action)
        {
            return [widget, action]
            {
                if (Node* target = widget->GetRect())
                {
                    action(*target);
                }
            };
        };
        Sequence()
            .Do(step([this, shown](Node& moved)
                     { Context().Tweens().Move(moved, shown, _playDuration).SetEase(Ease::OutExpo); }))
            .Wait(_playDuration)
            .Do(step(
                [this, turned](Node& moved)
                { Context().Tweens().Rotate(moved, turned, AnnounceTurnSeconds, RotationPath::Direct); }))
            .Wait(AnnounceHoldSeconds)
            .Do(step([this, base](Node& moved)
                     { Context().Tweens().Rotate(moved, base, AnnounceTurnSeconds, RotationPath::Direct); }))
            .Wait(AnnounceTurnSeconds)
            .Do(step([this, away](Node& moved)
                     { Context().Tweens().Move(moved, away, 2.0 * _playDuration).SetEase(Ease::OutExpo); }))
            .Wait(2.0 * _playDuration)
            .Do([widget] { widget->Destroy(); })
            .Start()
            .LogFailure("Showing a seat's declared cards");
    }
}

Node& OpponentHandView::AnnouncementParent()
{
    // Over the seats, so that no avatar hides the declared faces.
    return Parent() ? *Parent() : static_cast<Node&>(*this);
}

void OpponentHandView::ClearClosedHand()
{
    for (const auto& card : _hand)
    {
        card->Destroy();
    }
    _hand.clear();
}

void OpponentHandView::SetClosedCount(int count)
{
    count = std::max(0, std::min(count, WholeHandCards + 1));
    while (static_cast<int>(_hand.size()) > count)
    {
        _hand.back()->Destroy();
        _hand.pop_back();
    }
    while (static_cast<int>(_hand.size()) < count)
    {
        auto card = CreateCardItem();
        Node& rect = *card->GetRect();
        rect.SetScale(ClosedCardScale);
        rect.SetRotation(SeatAngle());
        // New cards come from the middle of the fan.
        rect.SetAnchoredPosition(Direction(SeatAngle()) * ClosedHandLift);
        _hand.push_back(std::move(card));
    }
    RenameHand();
    AlignClosedHand(ClosedHandSeconds);
}

void OpponentHandView::AlignClosedHand(double duration)
{
    const int count = static_cast<int>(_hand.size());
    const Vec2 centre = HandPanel().WorldPosition();
    const Vec2 resting = centre + Direction(SeatAngle()) * ClosedHandLift;
    const Vec2 pivot = FanPivot().WorldPosition();
    for (int index = 0; index < count; ++index)
    {
        Node* rect = _hand[static_cast<std::size_t>(index)]->GetRect();
        if (!rect)
        {
            continue;
        }
        const auto placement = MorrowExtensions::Fan(index, count, _angle, pivot, resting);
        Context().Tweens().Kill(*rect);
        Context().Tweens().AnchorMove(*rect, placement.Position - centre, duration);
        Context().Tweens().Rotate(*rect, SeatAngle() + placement.Rotation, duration, RotationPath::Direct);
    }
}

} // namespace Views::Gameplay
