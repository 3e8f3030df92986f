/*
 * Plays the card animations in the middle of the table, driven by events from DeckViewController.
 * DealCards builds one timed sequence per deal: the earlier turned-up card leaves, the four seats
 * get their batches in turn, and a first deal turns up a new card. The steps of a sequence share
 * one Deal object, and comparing its number with _dealCount tells a late step that a newer deal
 * has begun. _takerPosition carries a bid into the following deal, where it picks the turned-up
 * card's destination and shortens that seat's batch by one. Steps that use the controller test it
 * first, because OnDeInitialize resets it.
 */
#include "views/gameplay/DeckView.h"

#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Picture.h"
#include "views/gameplay/CardItem.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace Views::Gameplay
{

namespace Art = Platform::Art::ArtNames;
using Platform::Vec2;
using Platform::UI::Node;
using Platform::UI::Picture;

namespace
{
// Serves both as the deck's fade-in time and as the wait before the deal goes on, so the deck is
// fully visible when the first card leaves it.
constexpr double DeckSettleSeconds = 0.24;
// Waited before each card, the first included: a batch of five takes 5 * 0.08 = 0.4 s to leave the
// deck.
constexpr double CardIntervalSeconds = 0.08;
// Equal to MoveDuration, so the batch's last card has reached DealStopPoint before the whole batch
// moves on to its seat.
constexpr double BatchRestSeconds = 0.4;
// Shorter than the 0.4 s flight to a seat, so the next seat's batch starts while this one is still
// in the air.
constexpr double BatchGapSeconds = 0.12;
constexpr double FlipSeconds = 0.1;
constexpr double OpenCardStateSeconds = 0.24;
constexpr double TurnedUpRestSeconds = 0.4;
constexpr double HeapDelaySeconds = 0.48;
constexpr float HeapEndScale = 0.6f;
// The turned-up card leans this far (clockwise degrees) on its way to the taker.
constexpr float TakenCardLean = -20.0f;
// The eleventh card of a completing deal is the deck's last.
constexpr std::size_t LastDeckCardIndex = 10;
// Cards per seat, compared with the count given to DealDeck. Only a deal of this size turns up a
// new card.
constexpr int FirstDealCards = 5;
// Marks the deal that empties the deck. With a taker recorded it sends out 3 + 3 + 3 + 2 = 11
// cards.
constexpr int CompletingDealCards = 3;
// A dealt card lands in a computer seat's closed hand at that hand's card size.
constexpr float SeatCardScale = 0.5f;
// The deck picture: the top card at its top-left corner, the stack beneath showing to the right.
constexpr Vec2 DeckImageSize{190.0f, 274.0f};
// The turned-up card's lower shadow: the card's shadow picture (10 units round the card), larger
// and moved down, as under a card held a little above the felt.
constexpr Vec2 LiftShadowSize{212.0f, 292.0f};
constexpr Vec2 LiftShadowOffset{-16.0f, -4.0f};

Node* AddLayer(Node& parent, std::string name)
{
    auto* layer = parent.Add<Node>(std::move(name));
    layer->Stretch();
    return layer;
}
} // namespace

// Builds the nodes that last as long as the view: deck, turned-up card, trick rectangle and flying
// layer. They are added from bottom to top, so changing the order of the Add calls changes what
// covers what.
DeckView::DeckView(ViewContext& context, std::unique_ptr<DeckViewController> controller)
    : BaseView(context, ViewName), _controller(std::move(controller))
{
    Stretch();

    auto* deck = Add<Picture>("_deckImage");
    deck->SetAnchor({0.0f, 0.0f});
    deck->SetPivot({0.0f, 0.0f});
    deck->SetSizeDelta(DeckImageSize);
    deck->SetAnchoredPosition(DeckPoint);
    if (auto sprite = context.Sprites.Find(std::string(Art::CardDeck)))
    {
        deck->SetSprite(std::move(sprite));
    }
    else
    {
        // Without the sprite a plain coloured rectangle stands in, so the deck still has a visible
        // place.
        deck->SetColor(Platform::Color::Hex(0x1E3A8A));
    }
    // Hidden until a deal starts; DealCards takes the hidden state as the sign that the deck has
    // to fade in.
    deck->SetVisible(false);
    _deckImage = deck;

    // One widget is reused for the turned-up card of each round: it is hidden and shown again,
    // while the cards that fly are separate, short-lived ones.
    _openedCard = CardItem::Create(context, *this, "_openedCard");
    _openedCard->Initialize(nullptr);
    _openedCard->GetRect()->SetWorldPosition(OpenedCardPoint);
    _openedCard->GetRect()->SetVisible(false);
    // The turned-up card lies lifted off the felt: a second, lower shadow beneath its own.
    if (auto shadow = context.Sprites.Find(std::string(Art::CardShadow)))
    {
        auto* lift = _openedCard->GetRect()->Add<Picture>("_liftShadow");
        lift->SetAnchor({0.0f, 0.0f});
        lift->SetPivot({0.0f, 0.0f});
        lift->SetSizeDelta(LiftShadowSize);
        lift->SetAnchoredPosition(LiftShadowOffset);
        lift->SetSprite(std::move(shadow));
        // Index 0 puts the extra shadow behind the card's own pictures, although it was added
        // after them.
        lift->SetSiblingIndex(0);
    }

    // The trick's cards, above the deck and the turned-up card; the dealt cards fly above them.
    _tableCards = Add<Node>("_tableCards");
    _tableCards->SetAnchor({0.0f, 0.0f});
    _tableCards->SetSizeDelta({CardItem::Width, CardItem::Height});
    _tableCards->SetAnchoredPosition(TableCardsPoint);
    _flyingCards = AddLayer(*this, "_cardsList");
}

// Returns a reference without a check, so the deck picture must still exist when this is called.
Node& DeckView::DeckImage() const
{
    return *_deckImage.Raw();
}

// Tests visibility, not size. A card shrunk to zero for the bidding popup still counts as shown,
// so it can still be taken or sent back to the deck.
bool DeckView::IsOpenedCardShown() const
{
    const Node* rect = _openedCard->GetRect();
    return rect && rect->IsVisible();
}

// Destroyed cards stay in their deal's list until FinishDeal clears it, so they are filtered out
// here. The user's cards are merely hidden on arrival and keep counting until then.
std::size_t DeckView::FlyingCardCount() const
{
    std::size_t count = 0;
    for (const auto& deal : _deals)
    {
        count += static_cast<std::size_t>(std::count_if(
            deal->cards.begin(), deal->cards.end(), [](const auto& card) { return !card->IsDestroyed(); }));
    }
    return count;
}

// Showing has no animation of its own: both callbacks run before the call returns, and the task is
// already finished. hide works the same way.
ViewTask DeckView::show(Callback beforeShow, Callback afterShow)
{
    if (beforeShow)
    {
        beforeShow();
    }
    if (afterShow)
    {
        afterShow();
    }
    return ViewTask::Finished();
}

ViewTask DeckView::hide(Callback beforeHide, Callback afterHide)
{
    if (beforeHide)
    {
        beforeHide();
    }
    if (afterHide)
    {
        afterHide();
    }
    return ViewTask::Finished();
}

// Works out the deck positions even without a controller, so the view can still be driven by
// direct calls. The card position is (670 + 90, 370 + 130) = (760, 500).
void DeckView::OnInitialize(const IViewDataContainer*)
{
    _deckPosition = DeckPoint;
    _newCardPosition = _deckPosition + NewCardOffset;
    if (!_controller)
    {
        return;
    }
    _controller->Initialize();
    // The subscriptions are kept in _handlers because their lambdas capture this; clearing the
    // list ends them.
    _handlers.push_back(_controller->OnDealCards.Subscribe([this](int cardsCount) { DealDeck(cardsCount); }));
    _handlers.push_back(_controller->OnTakeOpenCard.Subscribe([this](int seat) { TakeOpenCard(seat); }));
    _handlers.push_back(_controller->OnMoveToHeap.Subscribe(
        [this](const std::vector<std::shared_ptr<CardItem>>& cards, int winner)
        { MoveToHeap(cards, winner); }));
    _handlers.push_back(_controller->OnResumeTrick.Subscribe(
        [this](const std::vector<std::pair<int, Data::Card>>& cards, int trump)
        { ResumeTrick(cards, trump); }));
    _handlers.push_back(_controller->OnChangeOpenCardState.Subscribe([this](bool isPlayerTurn)
                                                                     { SetOpenCardState(isPlayerTurn); }));
}

void DeckView::OnDeInitialize()
{
    // Unsubscribes before the controller shuts down, so none of its events reaches a view that is
    // closing.
    _handlers.clear();
    if (_controller)
    {
        _controller->DeInitialize();
        _controller.reset();
    }
}

void DeckView::DealDeck(int cardsCount)
{
    DealCards(cardsCount, cardsCount == CompletingDealCards);
}

// Records the seat for the next deal, which reads it in SendOpenCardToTaker and DealToSeat. For
// the user the card is also hidden here, and the deal then skips the flight because
// IsOpenedCardShown is false.
void DeckView::TakeOpenCard(int playerPosition)
{
    // A take heard before the first deal has turned the card up is not recorded: the completing
    // deal then sends the card back to the deck and deals every seat its three.
    if (!IsOpenedCardShown())
    {
        return;
    }
    _takerPosition = playerPosition;
    if (playerPosition == 0)
    {
        // The user's hand shows the card from now on.
        _openedCard->GetRect()->SetVisible(false);
    }
}

void DeckView::SetOpenCardState(bool isPlayerTurn)
{
    // Stored even while the card is hidden, because ShowOpenedCardFace reads the flag later to
    // decide whether the new card may appear.
    _isOpenCardWithPopup = isPlayerTurn;
    if (Node* rect = _openedCard->GetRect())
    {
        // Ends a running animation first; otherwise an earlier shrink or flip could go on changing
        // the scale against the new one.
        Context().Tweens().Kill(*rect);
        Context().Tweens().Scale(*rect, OpenedCardScale(), OpenCardStateSeconds);
    }
}

Vec2 DeckView::OpenedCardScale() const
{
    return _isOpenCardWithPopup ? Vec2{0.0f, 0.0f} : Vec2{1.0f, 1.0f};
}

// Starts one delayed slide per card. Each timer holds its own shared pointer, so the caller may
// empty or change its list as soon as this returns.
void DeckView::MoveToHeap(const std::vector<std::shared_ptr<CardItem>>& cards, int winner)
{
    const Vec2 target = SeatPoint(winner);
    // Seats 1 and 3 sit at the sides. Cards going there keep their own height and change only X,
    // while for seats 0 and 2 they keep X and change only Y, so the four cards stay spread out as
    // they slide.
    const bool sideways = (winner % 2) == 1;
    for (const auto& card : cards)
    {
        Context().Timers().After(
            HeapDelaySeconds, GetLifetime(),
            [this, card, target, sideways]
            {
                Node* rect = card->GetRect();
                // The card may have lost its node during the delay; then there is nothing left to
                // move.
                if (!rect)
                {
                    return;
                }
                const Vec2 from = rect->WorldPosition();
                const Vec2 to = sideways ? Vec2{target.X, from.Y} : Vec2{from.X, target.Y};
                // The cards shrink into the winner's side as they go.
                Context().Tweens().Scale(*rect, rect->Scale() * HeapEndScale, _moveDuration);
                // The scale is relative to the card's current one, so a side card at 0.8 ends at
                // 0.8 * 0.6 = 0.48. The card is destroyed when the slide ends.
                Context().Tweens().Move(*rect, to, _moveDuration).OnComplete([card] { card->Destroy(); });
            });
    }
}

// Lays the cards without animation, in the order given, so later ones draw on top. A controller
// must be set, since each finished widget is handed to it.
void DeckView::ResumeTrick(const std::vector<std::pair<int, Data::Card>>& cards, int trump)
{
    // Where and how the hands lay a played card: the user's below the middle, the others
    // turned towards their seats.
    struct Place
    {
        Vec2 position;
        float scale;
        float rotation;
    };
    constexpr std::array<Place, 4> Places{
        Place{{0.0f, 108.0f}, 0.67f, 0.0f}, Place{{150.0f, 5.0f}, 0.8f, -90.0f},
        Place{{0.0f, -50.0f}, 0.8f, 0.0f}, Place{{-150.0f, 5.0f}, 0.8f, 90.0f}};
    constexpr std::array<const char*, 4> Names{"_southCard", "_eastCard", "_northCard", "_westCard"};
    for (const auto& [seat, card] : cards)
    {
        // Keeps the index within the four table entries whatever seat number arrives.
        const auto slot = static_cast<std::size_t>(seat & 3);
        auto widget = CardItem::Create(Context(), *_tableCards, Names[slot]);
        widget->Initialize(nullptr);
        widget->SetCardData(Data::CardData(nullptr, card));
        widget->SetFrontImage(card);
        widget->SetCardItemState(CardItemState::Opened);
        widget->SetTrump(trump);
        Node& rect = *widget->GetRect();
        rect.SetAnchoredPosition(Places[slot].position);
        rect.SetScale(Places[slot].scale);
        rect.SetRotation(Places[slot].rotation);
        // Puts the widget in the room's list of table cards, from which the trick's end takes the
        // cards to sweep.
        _controller->AddTableCard(std::move(widget));
    }
}

// Builds the whole sequence first and then starts it. The lambdas share the Deal through its
// shared pointer, so it lives as long as a step still needs it, whether or not _deals lists it.
void DeckView::DealCards(int cardsCount, bool isDealtLastCard)
{
    auto deal = std::make_shared<Deal>();
    deal->cardsCount = cardsCount;
    deal->isDealtLastCard = isDealtLastCard;
    // Raising the count makes earlier deals out of date: they stop waiting for a card and leave
    // the turned-up card and the taker alone.
    deal->number = ++_dealCount;
    // Deals that have finished leave nothing behind.
    std::erase_if(_deals, [](const auto& earlier) { return earlier->cards.empty(); });
    _deals.push_back(deal);

    auto sequence = Sequence();
    sequence
        .Do(
            [this]
            {
                Picture* deck = _deckImage.Get();
                if (!deck)
                {
                    return;
                }
                if (!deck->IsVisible())
                {
                    // The deck comes back for a new round fading in, not popping up.
                    deck->SetVisible(true);
                    // Alpha must be zero before the fade starts, or the deck would flash at full
                    // strength for a moment.
                    deck->SetColor(deck->GetColor().WithAlpha(0.0f));
                    Context().Tweens().Fade(*deck, 1.0f, DeckSettleSeconds);
                }
                _dealAnimation.Kill();
                _dealAnimation = Context().Tweens().Move(*deck, _deckPosition, _moveDuration);
            })
        .Wait(DeckSettleSeconds)
        .Do([this, deal] { deal->order = _controller ? _controller->GetDealOrder() : 0; })
        .Await([this] { return IsOpenedCardShown() ? SendOpenCardToTaker() : ViewTask::Finished(); });
    // Goes round the table from the first seat: with order 2 the seats are 2, 3, 0, 1. The order
    // is read inside the lambda because it is still 0 while the sequence is being built.
    for (int step = 0; step < 4; ++step)
    {
        sequence.Await([this, deal, step] { return DealToSeat(deal, (deal->order + step) % 4); });
    }
    // A first deal rests inside TurnUpOpenCard. Other deals wait 0.4 s here, which lets the last
    // batch land before FinishDeal destroys the cards.
    sequence
        .Await([this, deal]
               { return deal->cardsCount == FirstDealCards ? TurnUpOpenCard(deal) : ViewTask::Finished(); })
        .Wait(deal->cardsCount == FirstDealCards ? 0.0 : TurnedUpRestSeconds)
        .Do([this, deal] { FinishDeal(deal); })
        .Start()
        .LogFailure("Dealing the cards");
}

// Turns the shown card face down and flies it to its taker, or back to the deck when no seat took
// it. Call it only while IsOpenedCardShown is true, which also guarantees the node used here.
ViewTask DeckView::SendOpenCardToTaker()
{
    Node* opened = _openedCard->GetRect();
    // Copied now, so that every step agrees on the seat even if the member changes during the
    // flight.
    const int taker = _takerPosition;
    const Vec2 target = taker < 1 ? _newCardPosition : SeatPoint(taker);
    // An empty holder shared by the steps: the second step creates the card and the last one finds
    // it here to destroy it.
    auto flying = std::make_shared<std::shared_ptr<CardItem>>();
    return Sequence()
        .Do(
            [this, opened] {
                // Narrowing the width to zero while keeping the height looks like a card turning
                // edge-on.
                Context().Tweens().Scale(*opened, Vec2{0.0f, opened->Scale().Y}, FlipSeconds);
            })
        .Wait(FlipSeconds)
        .Do(
            [this, opened, flying, target, taker]
            {
                _openedCard->SetDefaultImage();
                *flying = CreateFlyingCard(opened->WorldPosition());
                opened->SetVisible(false);
                Node* rect = (*flying)->GetRect();
                // The back turns on where the face turned away.
                rect->SetScale(Vec2{0.0f, 1.0f});
                Context().Tweens().Scale(*rect, taker < 1 ? 1.0f : SeatCardScale, _moveDuration);
                Context().Tweens().Rotate(*rect, TakenCardLean, _moveDuration);
                Context().Tweens().Move(*rect, target, _moveDuration);
            })
        .Wait(_moveDuration)
        .Do(
            [this, flying, taker]
            {
                (*flying)->Destroy();
                // Only seats 1 to 3 have a closed hand to tell; a card that went back to the deck
                // raises nothing.
                if (taker >= 1)
                {
                    OnOpenCardDealt.Raise(taker);
                }
            })
        .Start();
}

// Sends one batch to the stop point card by card, then moves it to the seat together. The task
// ends 0.12 s after that second move begins, not when the cards land.
ViewTask DeckView::DealToSeat(const std::shared_ptr<Deal>& deal, int seat)
{
    // The taker already has the turned-up card, so in a completing deal that seat gets 3 - 1 = 2
    // cards.
    const int count = seat == _takerPosition ? deal->cardsCount - 1 : deal->cardsCount;
    auto batch = std::make_shared<std::vector<std::shared_ptr<CardItem>>>();
    auto sequence = Sequence();
    sequence.Do([this] { _controller ? _controller->PlayShuffleSound() : void(); });
    for (int card = 0; card < count; ++card)
    {
        sequence.Wait(CardIntervalSeconds)
            .Do(
                [this, deal, batch]
                {
                    // The list holds the cards of all seats so far, so size 10 means the eleventh
                    // is about to leave. The deck disappears just as that card takes its place.
                    if (deal->isDealtLastCard && deal->cards.size() == LastDeckCardIndex)
                    {
                        if (Picture* deck = _deckImage.Get())
                        {
                            deck->SetVisible(false);
                        }
                    }
                    auto flying = CreateFlyingCard(_newCardPosition);
                    Context().Tweens().Move(*flying->GetRect(), DealStopPoint, _moveDuration);
                    deal->cards.push_back(flying);
                    batch->push_back(flying);
                });
    }
    return sequence.Wait(BatchRestSeconds)
        .Do(
            [this, deal, batch, seat]
            {
                for (const auto& flying : *batch)
                {
                    Node* rect = flying->GetRect();
                    if (!rect)
                    {
                        continue;
                    }
                    // Hidden rather than destroyed: these cards stay in the deal's list until
                    // FinishDeal removes them.
                    if (seat == 0)
                    {
                        // The user's hand shows the real cards.
                        rect->SetVisible(false);
                        continue;
                    }
                    Context().Tweens().Move(*rect, SeatPoint(seat), _moveDuration);
                    Context().Tweens().Scale(*rect, SeatCardScale, _moveDuration);
                }
                if (seat == 0)
                {
                    // Raised at once, as there is no flight to wait for. The second value is the
                    // deal's size and the third the cards actually sent, for example 3 and 2 for
                    // the taker.
                    OnBatchDealt.Raise(seat, deal->cardsCount, static_cast<int>(batch->size()));
                }
                else if (!batch->empty())
                {
                    // The batch joins the seat's closed hand as it lands.
                    Context().Timers().After(_moveDuration, GetLifetime(),
                                             [this, batch, seat, cardsCount = deal->cardsCount]
                                             {
                                                 // Removes the flying cards just before the event, so
                                                 // a hand that adds its own cards on hearing it does
                                                 // not show them twice.
                                                 for (const auto& flying : *batch)
                                                 {
                                                     flying->Destroy();
                                                 }
                                                 OnBatchDealt.Raise(seat, cardsCount,
                                                                    static_cast<int>(batch->size()));
                                             });
                }
            })
        .Wait(BatchGapSeconds)
        .Start();
}

// The flight starts on the call itself; the returned task then covers landing, the wait for the
// card's value, the flip and the rest.
ViewTask DeckView::TurnUpOpenCard(const std::shared_ptr<Deal>& deal)
{
    auto flying = CreateFlyingCard(_newCardPosition);
    Node* rect = flying->GetRect();
    Context().Tweens().Rotate(*rect, 0.0f, _moveDuration);
    Context().Tweens().Move(*rect, OpenedCardPoint, _moveDuration);
    // Listing the card with the deal lets FlyingCardCount count it while it waits face down.
    deal->cards.push_back(flying);
    return Sequence()
        .Wait(_moveDuration)
        .Await([this, deal] { return WaitForOpenCard(deal); })
        .Do(
            [this, flying]
            {
                if (Node* card = flying->GetRect())
                {
                    Context().Tweens().Scale(*card, Vec2{0.0f, 1.0f}, FlipSeconds);
                }
            })
        .Wait(FlipSeconds)
        .Do(
            [this, flying, deal]
            {
                // The back is edge-on by now, so swapping it for the real card's widget cannot be
                // seen.
                flying->Destroy();
                // A newer deal has begun: its own sequence decides what the turned-up card shows.
                if (deal->number == _dealCount)
                {
                    ShowOpenedCardFace();
                }
            })
        .Wait(FlipSeconds)
        .Wait(TurnedUpRestSeconds)
        .Start();
}

// Finishes at once if the card is already known. The controller clears the old value before
// announcing a first deal, so the previous round's card does not end the wait.
ViewTask DeckView::WaitForOpenCard(const std::shared_ptr<Deal>& deal)
{
    ViewTaskSource source;
    // Checks once a frame. A newer deal ends the wait too, so that this deal still finishes and
    // takes its cards off the table; only the view's end leaves the wait pending.
    auto check = std::make_shared<std::function<void()>>();
    *check = [this, deal, source, weakCheck = std::weak_ptr<std::function<void()>>(check)]
    {
        if (deal->number != _dealCount || (_controller && _controller->GetOpenCard().has_value()))
        {
            source.Finish();
            return;
        }
        if (auto next = weakCheck.lock())
        {
            Context().Timers().NextFrame(GetLifetime(), [next] { (*next)(); });
        }
    };
    (*check)();
    return source.Task();
}

// Fills the lasting widget with the known card and opens it from edge-on. Without a node, a
// controller or a card it changes nothing.
void DeckView::ShowOpenedCardFace()
{
    Node* rect = _openedCard->GetRect();
    if (!rect || !_controller || !_controller->GetOpenCard())
    {
        return;
    }
    const Data::Card card = *_controller->GetOpenCard();
    _openedCard->SetCardData(Data::CardData(nullptr, card));
    _openedCard->SetFrontImage(card);
    _openedCard->SetTrumpForLastHand(false);
    _openedCard->SetCardItemState(CardItemState::Opened);
    rect->SetRotation(0.0f);
    rect->SetWorldPosition(OpenedCardPoint);
    rect->SetVisible(true);
    // Must come before the scale is set by hand, since an animation still running from
    // SetOpenCardState would overwrite it.
    Context().Tweens().Kill(*rect);
    // Face up edge-on, then turning flat; while the user's popup shows the card it stays away.
    rect->SetScale(Vec2{0.0f, _isOpenCardWithPopup ? 0.0f : 1.0f});
    Context().Tweens().Scale(*rect, OpenedCardScale(), _isOpenCardWithPopup ? 0.0 : FlipSeconds);
}

// Destroys what the deal put on the table. Cards that reached computer seats were destroyed on
// landing, so Destroy has to accept a second call.
void DeckView::FinishDeal(const std::shared_ptr<Deal>& deal)
{
    for (const auto& card : deal->cards)
    {
        card->Destroy();
    }
    deal->cards.clear();
    // An older deal ending late leaves the newer deal's taker alone.
    if (deal->number == _dealCount)
    {
        // Cleared so that this taker does not cost the same seat a card in the next round.
        _takerPosition = -1;
    }
}

// Makes a card on the layer above the trick. The position is in world coordinates, and the caller
// must see that the card is destroyed.
std::shared_ptr<CardItem> DeckView::CreateFlyingCard(Vec2 position)
{
    auto card = CardItem::Create(Context(), *_flyingCards, "_card");
    card->Initialize(nullptr);
    card->GetRect()->SetWorldPosition(position);
    return card;
}

} // namespace Views::Gameplay
