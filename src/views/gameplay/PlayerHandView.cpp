/*
 * Shows the user's cards as widgets and moves them between deck, fan and table. Controller events
 * drive it: a deal schedules timers that add widgets one by one, legal cards set which of them can
 * be tapped, and a tap or a game report ends in Play, which hands the widget to the controller and
 * closes the gap. Two lists run side by side: _cards knows a card as soon as it is dealt, _hand
 * only once its widget has appeared. The controller's isAnnounceShown holds back changes of legal
 * cards while declared cards are raised.
 */
#include "views/gameplay/PlayerHandView.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Stage.h"
#include "views/framework/MorrowExtensions.h"

#include <algorithm>

namespace Views::Gameplay
{

using Data::Card;
using Platform::UI::Node;

// The pivot lies 1660 - 940 = 720 units below the resting point, which sets how flat the fan's arc
// is.
PlayerHandView::PlayerHandView(ViewContext& context, std::unique_ptr<PlayerHandController> controller)
    : BaseHandView(context, ViewName), _controller(std::move(controller))
{
    HandPanel().SetAnchoredPosition(HandPoint);
    FanPivot().SetAnchoredPosition(FanPivotPoint);
    // The fan runs off the bottom of the canvas: in a taller window it goes on over the bar.
    HandPanel().SetDrawsOverBars(true);
}

void PlayerHandView::OnInitialize(const IViewDataContainer* dataContainer)
{
    BaseHandView::OnInitialize(dataContainer);
    _controller->Initialize();
    _handlers +=
        _controller->OnGetCards.Subscribe([this](const std::vector<Card>& cards) { DrawHand(cards); });
    _handlers += _controller->OnTalked.Subscribe([this](const Card& card) { TakeOpenCard(card); });
    _handlers += _controller->OnGetValidCards.Subscribe([this](const std::vector<Card>& cards)
                                                        { SetValidCards(cards); });
    _handlers += _controller->OnGetAnnounces.Subscribe([this](const std::vector<Card>& cards)
                                                       { ShowAnnouncement(cards); });
    _handlers +=
        _controller->OnPlayCard.Subscribe([this](const Data::CardData& card) { PlayedByGame(card); });
    _handlers += _controller->OnExternalValidation.Subscribe([this] { ExternalValidation(); });
    _handlers += _controller->DestroyHand.Subscribe([this] { DestroyHand(); });
}

// The view stops listening first, so no event reaches it while the controller shuts down.
void PlayerHandView::OnDeInitialize()
{
    _handlers.Dispose();
    _controller->DeInitialize();
}

void PlayerHandView::DrawHand(const std::vector<Card>& cards)
{
    // Read once per batch, so its cards all wait equally long; StartCardAppearance takes the value
    // from the field.
    _delay = _controller->GetDelay();
    // A first deal replaces the list outright. Widgets in _hand are not touched here: on a re-deal
    // DestroyHand has already removed them.
    if (cards.size() != 8)
    {
        _isUsersTurn = false;
        _cards = cards;
        for (std::size_t index = 0; index < cards.size(); ++index)
        {
            StartCardAppearance(Data::CardData(sprite, cards[index]), index);
        }
        return;
    }
    // Widgets already in the fan get the trump here; the arriving ones get it in AddCard.
    const int trump = _controller->GetTrump();
    for (const auto& item : _hand)
    {
        item->SetTrump(trump);
    }
    for (std::size_t index = 0; index < cards.size(); ++index)
    {
        // The deal of eight repeats the cards already held, including a turned-up card the user
        // took, so only new ones appear. With six known, two are scheduled, each at its index in
        // the full sorted hand.
        if (Card::ExistInList(_cards, cards[index]))
        {
            continue;
        }
        StartCardAppearance(Data::CardData(sprite, cards[index]), index);
        _cards.push_back(cards[index]);
    }
}

void PlayerHandView::StartCardAppearance(const Data::CardData& cardData, std::size_t position)
{
    // Fired timers are dropped, so the list holds just the arrivals DestroyHand may still have to
    // cancel.
    std::erase_if(_pendingAppearances, [](const Platform::TimerHandle& timer) { return !timer.IsPending(); });
    _pendingAppearances.push_back(Context().Timers().After(
        _delay, GetLifetime(), [this, cardData, position] { AddCard(cardData, position); }));
}

void PlayerHandView::AddCard(const Data::CardData& cardData, std::size_t position)
{
    auto item = CreateCardItem();
    Node& rect = *item->GetRect();
    // Starting at the deck lets the move in FanOut carry the card from there into the fan.
    rect.SetWorldPosition(DeckRect().WorldPosition());
    item->SetFrontImage(cardData.code);
    item->SetCardData(cardData);
    // Outside a contract the trump is -1 and the widget keeps its default.
    if (const int trump = _controller->GetTrump(); trump >= 0)
    {
        item->SetTrump(trump);
    }
    // The position counts cards that may not have appeared yet. With four in the hand, position 6
    // goes to the end, while position 2 is inserted between the others and drawn at the same
    // depth.
    if (_hand.size() < position)
    {
        _hand.push_back(item);
        rect.MoveToFront();
    }
    else
    {
        _hand.insert(_hand.begin() + static_cast<std::ptrdiff_t>(position), item);
        rect.SetSiblingIndex(position);
    }
    // A tap is the only way to play: no dragging, no second tap to confirm.
    std::weak_ptr<CardItem> weak = item;
    // The button's handler holds the item weakly, so it does not keep the card alive, and a tap on
    // a card that is gone does nothing.
    item->GetButton()->OnClick(
        [this, weak]
        {
            if (const auto tapped = weak.lock())
            {
                PlayCard(tapped->GetCardData());
            }
        });
    // A card that arrives during the user's turn (the completing deal when the user leads) can be
    // played at once if it is legal, like the cards already there.
    if (_isUsersTurn && !_controller->isAnnounceShown)
    {
        item->SetCardItemState(_controller->CheckCardsValidState(cardData.code) ? CardItemState::Clickable
                                                                                : CardItemState::Closed);
    }
    else
    {
        item->SetCardItemState(CardItemState::Opened);
    }
    AlignHand();
}

// The second fan-out waits until the first has finished moving. It sorts whatever the hand holds
// by then, even if a card was played in the meantime.
void PlayerHandView::AlignHand()
{
    FanOut();
    if (_hand.size() == 8)
    {
        Context().Timers().After(AlignDuration, GetLifetime(),
                                 [this]
                                 {
                                     SortByTrump();
                                     FanOut();
                                 });
    }
}

void PlayerHandView::FanOut()
{
    RenameHand();
    const int count = static_cast<int>(_hand.size());
    const Platform::Vec2 pivot = FanPivot().WorldPosition();
    const Platform::Vec2 resting = HandPanel().WorldPosition();
    for (int index = 0; index < count; ++index)
    {
        Node* rect = _hand[static_cast<std::size_t>(index)]->GetRect();
        if (!rect)
        {
            continue;
        }
        const auto placement = MorrowExtensions::Fan(index, count, _angle, pivot, resting);
        // A card may still be moving from an earlier fan-out; without this, two moves would pull
        // it to different places.
        Context().Tweens().Kill(*rect);
        Context().Tweens().Move(*rect, placement.Position, AlignDuration);
        Context().Tweens().Rotate(*rect, placement.Rotation, AlignDuration);
    }
}

void PlayerHandView::SortByTrump()
{
    const int trump = _controller->GetTrump();
    // The sort is stable, so cards with equal order numbers keep their places and do not swap
    // visibly.
    std::stable_sort(_hand.begin(), _hand.end(),
                     [trump](const std::shared_ptr<CardItem>& left, const std::shared_ptr<CardItem>& right) {
                         return left->GetCardData().code.GetOrderNumber(trump) <
                                right->GetCardData().code.GetOrderNumber(trump);
                     });
    // Bringing each card to the front in hand order leaves the last one on top, so the overlap
    // matches the new order.
    for (const auto& item : _hand)
    {
        if (Node* rect = item->GetRect())
        {
            rect->MoveToFront();
        }
    }
}

void PlayerHandView::SetValidCards(const std::vector<Card>& validCards)
{
    // Nothing is lost by returning: the controller has stored the list, and the end of the
    // announcement calls this again with it.
    if (_controller->isAnnounceShown)
    {
        return;
    }
    if (validCards.size() == 1 && _hand.size() == 1 &&
        _hand.front()->GetCardData().code == validCards.front())
    {
        // The card stays tappable during the second of waiting, so the size is checked again: if
        // the user has played it by then, the timer finds no card and does nothing.
        Context().Timers().After(LastCardDelay, GetLifetime(),
                                 [this]
                                 {
                                     if (_hand.size() == 1)
                                     {
                                         PlayCard(_hand.front()->GetCardData());
                                     }
                                 });
    }
    // Looks in _cards rather than _hand, so the turn counts as the user's even when the legal card
    // is still on its way; AddCard then makes it tappable on arrival. An empty list ends the turn.
    _isUsersTurn = !validCards.empty() && Card::ExistInList(_cards, validCards.front());
    for (const auto& item : _hand)
    {
        item->SetCardItemState(_isUsersTurn ? CardItemState::Closed : CardItemState::Opened);
    }
    for (const Card& card : validCards)
    {
        // A legal card without a widget yet is skipped.
        if (CardItem* item = FirstWidgetWith(card))
        {
            item->SetCardItemState(CardItemState::Clickable);
        }
    }
}

void PlayerHandView::SetAllCardsToOpenState()
{
    for (const auto& item : _hand)
    {
        item->SetCardItemState(CardItemState::Opened);
    }
}

void PlayerHandView::PlayCard(const Data::CardData& cardData)
{
    Play(cardData, PlayOrigin::User);
}

void PlayerHandView::PlayedByGame(const Data::CardData& cardData)
{
    Play(cardData, PlayOrigin::Game);
}

// Shared by taps and game reports. The local shared pointer keeps the widget alive after it leaves
// _hand.
void PlayerHandView::Play(const Data::CardData& cardData, PlayOrigin origin)
{
    // Runs even when the card is not found. It has to come before the card leaves _hand, or the
    // played card would stay tappable on the table.
    _isUsersTurn = false;
    SetAllCardsToOpenState();
    const auto item = FirstItemWith(cardData.code);
    if (!item)
    {
        // The card has left the hand already: its own Played message came back after the tap.
        return;
    }
    if (Node* rect = item->GetRect())
    {
        // Otherwise a fan move still running would drag the card back towards the hand.
        Context().Tweens().Kill(*rect);
        // Keeping the world position makes the flight start where the card lay in the fan,
        // although its anchor is now the deck rectangle.
        rect->SetParent(DeckRect(), Platform::UI::Reparent::KeepWorld);
        rect->SetRotation(0.0f);
        Context()
            .Tweens()
            .Scale(*rect, _playedCardScale, PlayedCardScaleDuration)
            .SetEase(Platform::Ease::OutExpo);
        Context()
            .Tweens()
            .AnchorMove(*rect, PlayedCardPosition, _playDuration)
            .SetEase(Platform::Ease::OutExpo);
        rect->SetName("_playedCard");
    }
    if (origin == PlayOrigin::User)
    {
        _controller->PlayCard(cardData, item);
    }
    else
    {
        _controller->PlaceCard(cardData, item);
    }
    // Has to precede AlignHand: FanOut stops the moves of every card in _hand, so a card still
    // listed would lose its flight and return to the fan.
    std::erase(_hand, item);
    AlignHand();
}

// The flag goes up first, so legal cards arriving meanwhile do not undo the covering. It comes
// down in the last step of the raised cards' sequences, or at once when none was raised.
void PlayerHandView::ShowAnnouncement(const std::vector<Card>& cards)
{
    _controller->isAnnounceShown = true;
    for (const auto& item : _hand)
    {
        item->SetCardItemState(CardItemState::Closed);
    }
    bool anyRaised = false;
    for (const Card& card : cards)
    {
        if (const auto item = FirstItemWith(card))
        {
            RaiseDeclaredCard(item);
            anyRaised = true;
        }
    }
    if (!anyRaised)
    {
        // Nothing of the declaration is in the hand: the turn goes on as if nothing was shown.
        _controller->isAnnounceShown = false;
        SetValidCards(_controller->GetValidCards());
    }
}

// Takes 0.1 + 0.3 + 2.0 + 0.3 = 2.7 seconds. Each declared card runs its own sequence of that
// length, so the closing step repeats with the same stored list.
void PlayerHandView::RaiseDeclaredCard(const std::shared_ptr<CardItem>& item)
{
    // A canvas 1080 high gives 98 whole units. Y grows downwards, so subtracting the rise lifts
    // the card and adding it brings it back.
    const float rise = static_cast<float>(static_cast<int>(ScreenHeight()) / 11);
    std::weak_ptr<CardItem> weak = item;
    ViewSequence sequence = Sequence();
    sequence.Wait(AnnounceRaiseDelay)
        .Do(
            [this, weak, rise]
            {
                // The widget can be gone by the time a step runs; that step is then skipped and
                // the sequence carries on.
                const auto raised = weak.lock();
                Node* rect = raised ? raised->GetRect() : nullptr;
                if (!rect)
                {
                    return;
                }
                raised->SetCardItemState(CardItemState::Opened);
                Context().Tweens().Kill(*rect);
                Context().Tweens().Move(*rect, rect->WorldPosition() - Platform::Vec2{0.0f, rise},
                                        AnnounceMoveDuration);
            })
        .Wait(AnnounceMoveDuration + AnnounceHoldDuration)
        .Do(
            [this, weak, rise]
            {
                const auto raised = weak.lock();
                if (Node* rect = raised ? raised->GetRect() : nullptr)
                {
                    Context().Tweens().Move(*rect, rect->WorldPosition() + Platform::Vec2{0.0f, rise},
                                            AnnounceMoveDuration);
                }
            })
        .Wait(AnnounceMoveDuration)
        .Do(
            [this]
            {
                // Does not depend on the widget, so the hand is released even if the declared card
                // has disappeared. The flag must fall before SetValidCards, which returns at once
                // while it is set.
                _controller->isAnnounceShown = false;
                SetValidCards(_controller->GetValidCards());
            });
    sequence.Start();
}

// The card appears without delay. Listing it in _cards now also keeps the later deal of eight from
// adding it a second time.
void PlayerHandView::TakeOpenCard(const Card& openCard)
{
    _delay = 0.0f;
    if (_cards.empty())
    {
        return;
    }
    _cards.push_back(openCard);
    _cards = PlayerHandController::SortByType(std::move(_cards));
    // The place among the sorted cards becomes the widget's index in the fan: a card sorting third
    // of six gets position 2.
    const auto position =
        static_cast<std::size_t>(std::find(_cards.begin(), _cards.end(), openCard) - _cards.begin());
    StartCardAppearance(Data::CardData(sprite, openCard), position);
}

void PlayerHandView::ExternalValidation()
{
    Context().Timers().After(ExternalValidationDelay, GetLifetime(),
                             [this]
                             {
                                 // Read when the timer fires, so cards replayed during the four
                                 // seconds count too. Only widgets that have appeared by then can
                                 // be removed.
                                 const auto& played = _controller->playedCards;
                                 if (!played.empty() && !_hand.empty())
                                 {
                                     // Going backwards, an erase shifts only cards already
                                     // checked, so none is skipped.
                                     for (auto item = _hand.size(); item-- > 0;)
                                     {
                                         if (Card::ExistInList(played, _hand[item]->GetCardData().code))
                                         {
                                             _hand[item]->Destroy();
                                             _hand.erase(_hand.begin() + static_cast<std::ptrdiff_t>(item));
                                         }
                                     }
                                     AlignHand();
                                 }
                                 // Legal cards may have arrived before the hand was trimmed, so
                                 // their states are set again on what is left.
                                 if (!_controller->GetValidCards().empty())
                                 {
                                     SetValidCards(_controller->GetValidCards());
                                 }
                                 // Cleared last: from now on deals wait for the deck and
                                 // declarations show again.
                                 _controller->SetReconnectState(false);
                             });
}

// Called before the new deal is announced, so the timers cancelled here belong to the old one.
void PlayerHandView::DestroyHand()
{
    // Cards of the abandoned deal that have not appeared yet never will.
    for (auto& timer : _pendingAppearances)
    {
        timer.Cancel();
    }
    _pendingAppearances.clear();
    for (const auto& item : _hand)
    {
        item->Destroy();
    }
    _hand.clear();
    _cards.clear();
}

// The plain pointer is good only while the item stays in _hand; Play uses the shared one because
// it removes the card.
CardItem* PlayerHandView::FirstWidgetWith(const Card& card) const
{
    return FirstItemWith(card).get();
}

std::shared_ptr<CardItem> PlayerHandView::FirstItemWith(const Card& card) const
{
    const auto found = std::find_if(_hand.begin(), _hand.end(),
                                    [&card](const std::shared_ptr<CardItem>& item)
                                    { return item->GetCardData().code == card; });
    return found != _hand.end() ? *found : nullptr;
}

// Without a stage the height falls back to 1080, so the rise of declared cards still has a
// sensible size.
float PlayerHandView::ScreenHeight() const
{
    const Platform::UI::Stage* stage = GetStage();
    return stage ? stage->CanvasSize().Y : 1080.0f;
}

} // namespace Views::Gameplay
