#pragma once

#include "common/Event.h"
#include "common/Subscription.h"
#include "platform/graphics/Vec2.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/NodeHandle.h"
#include "views/framework/BaseView.h"
#include "views/gameplay/DeckViewController.h"

#include <array>
#include <memory>
#include <vector>

namespace Platform::UI
{
class Picture;
}

namespace Views::Gameplay
{

class CardItem;

// The deck in the middle of the table, a short stack of backs left of centre, and the turned-up
// card beside it. Each deal sends the cards out seat by seat from the round's first seat: five
// each, then three each (two for the seat that took the turned-up card, which first flies to it).
// The turned-up card shrinks away while the user's bidding popup shows it. At the end of each
// trick the four cards slide to the winner's side. The played cards of every hand lie under one
// rectangle of this view (TableCardsRect), so the latest card played draws on top.
class DeckView : public BaseView
{
public:
    static constexpr const char* ViewName = "DeckView";
    // Canvas points: the deck's top-left corner (the deck's card centre is 90, 130 further), where
    // each dealt card stops first, the turned-up card, the middle of the trick.
    static constexpr Platform::Vec2 DeckPoint{670.0f, 370.0f};
    static constexpr Platform::Vec2 NewCardOffset{90.0f, 130.0f};
    static constexpr Platform::Vec2 DealStopPoint{960.0f, 560.0f};
    static constexpr Platform::Vec2 OpenedCardPoint{966.0f, 500.0f};
    static constexpr Platform::Vec2 TableCardsPoint{960.0f, 520.0f};
    // Where each seat's cards go (engine seat index: South, East, North, West).
    static constexpr std::array<Platform::Vec2, 4> SeatPoints{
        Platform::Vec2{960.0f, 1010.0f}, Platform::Vec2{1770.0f, 470.0f}, Platform::Vec2{960.0f, 120.0f},
        Platform::Vec2{150.0f, 470.0f}};
    static constexpr double MoveDuration = 0.4;

    DeckView(ViewContext& context, std::unique_ptr<DeckViewController> controller);

    // Deals cardsCount cards a seat (5: the first deal, 3: the completing deal).
    void DealDeck(int cardsCount);
    // The seat that took the turned-up card (0 is the user, whose hand shows it at once).
    void TakeOpenCard(int playerPosition);
    // Shrinks the turned-up card away (true: the user's bidding popup shows it) or brings it back.
    void SetOpenCardState(bool isPlayerTurn);
    // The trick's cards slide to the winner's side and go.
    void MoveToHeap(const std::vector<std::shared_ptr<CardItem>>& cards, int winner);
    // A resumed round's unfinished trick: each card lies face up where its seat plays, at once.
    void ResumeTrick(const std::vector<std::pair<int, Data::Card>>& cards, int trump);

    // Heard by the computer seats' closed hands: a dealt batch of count cards reached that seat
    // (deal is 5 or 3; the user's batch is hidden instead, as the hand shows the real cards), or
    // the turned-up card did.
    Common::Event<int, int, int> OnBatchDealt;
    Common::Event<int> OnOpenCardDealt;

    // Where things are, for the table and the hands.
    Platform::UI::Node& TableCardsRect() const { return *_tableCards; }
    Platform::UI::Node& DeckImage() const;
    Platform::Vec2 NewCardPosition() const { return _newCardPosition; }
    Platform::Vec2 SeatPoint(int seat) const { return SeatPoints.at(static_cast<std::size_t>(seat & 3)); }

    // What is on the table now, for tests.
    CardItem& OpenedCard() const { return *_openedCard; }
    bool IsOpenedCardShown() const;
    int TakerPosition() const { return _takerPosition; }
    // The dealt cards still flying or waiting at their seat.
    std::size_t FlyingCardCount() const;
    DeckViewController* Controller() const { return _controller.get(); }

protected:
    ViewTask show(Callback beforeShow, Callback afterShow) override;
    ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    // One deal sequence's own state: the cards it made, and which deal it is.
    struct Deal
    {
        int cardsCount = 0;
        bool isDealtLastCard = false;
        unsigned number = 0;
        int order = 0;
        std::vector<std::shared_ptr<CardItem>> cards;
    };

    void DealCards(int cardsCount, bool isDealtLastCard);
    ViewTask SendOpenCardToTaker();
    ViewTask DealToSeat(const std::shared_ptr<Deal>& deal, int seat);
    ViewTask TurnUpOpenCard(const std::shared_ptr<Deal>& deal);
    ViewTask WaitForOpenCard(const std::shared_ptr<Deal>& deal);
    void FinishDeal(const std::shared_ptr<Deal>& deal);

    std::shared_ptr<CardItem> CreateFlyingCard(Platform::Vec2 position);
    void ShowOpenedCardFace();
    Platform::Vec2 OpenedCardScale() const;

    std::unique_ptr<DeckViewController> _controller;
    std::vector<Common::Subscription> _handlers;

    Platform::UI::NodeHandle<Platform::UI::Picture> _deckImage;
    std::shared_ptr<CardItem> _openedCard;
    Platform::UI::Node* _tableCards = nullptr;
    Platform::UI::Node* _flyingCards = nullptr;

    Platform::TweenHandle _dealAnimation;
    double _moveDuration = MoveDuration;
    std::vector<std::shared_ptr<Deal>> _deals;
    unsigned _dealCount = 0;
    Platform::Vec2 _newCardPosition;
    Platform::Vec2 _deckPosition;
    int _takerPosition = -1;
    // The user's bidding popup shows the turned-up card: the table's copy stays shrunk away.
    bool _isOpenCardWithPopup = false;
};

} // namespace Views::Gameplay
