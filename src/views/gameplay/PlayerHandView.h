#pragma once

#include "common/CompositeDisposable.h"
#include "platform/loop/Timers.h"
#include "views/gameplay/BaseHandView.h"
#include "views/gameplay/PlayerHandController.h"

#include <memory>
#include <vector>

namespace Views::Gameplay
{

// The user's hand: the fan of face-up cards at the bottom of the table. New cards come from the
// deck once its animation has dealt them, the fan re-sorts by the trump when the eighth card
// arrives, the legal cards rise on the user's turn while the others are covered, a tap plays a
// card (it flies to the table), the last card plays itself, declared cards rise for a moment in
// the second trick, and a resumed game drops the cards it had already played.
class PlayerHandView : public BaseHandView
{
public:
    static constexpr const char* ViewName = "PlayerHandView";
    // Where the fan rests and turns about, and how a played card lies under the deck rectangle:
    // 108 units below its centre (the trick's South place), at two thirds of its size.
    static constexpr Platform::Vec2 HandPoint{960.0f, 940.0f};
    static constexpr Platform::Vec2 FanPivotPoint{960.0f, 1660.0f};
    static constexpr Platform::Vec2 PlayedCardPosition{0.0f, 108.0f};
    static constexpr double AlignDuration = 0.5;
    static constexpr double PlayedCardScaleDuration = 0.04;
    static constexpr double LastCardDelay = 1.0;
    static constexpr double ExternalValidationDelay = 4.0;
    static constexpr double AnnounceRaiseDelay = 0.1;
    static constexpr double AnnounceMoveDuration = 0.3;
    static constexpr double AnnounceHoldDuration = 2.0;

    PlayerHandView(ViewContext& context, std::unique_ptr<PlayerHandController> controller);

    PlayerHandController& Controller() const { return *_controller; }
    // The cards shown or about to be shown, in hand order.
    const std::vector<Data::Card>& Cards() const { return _cards; }

    // The hand's operations (each also reached through the controller's notifications).
    void DrawHand(const std::vector<Data::Card>& cards);
    // Plays a card of the hand (a tap, or the last card by itself): it flies to the table and is
    // sent. A card the game reports as played comes through PlayedByGame: it flies the same way
    // when it is still in the hand, and is not sent again.
    void PlayCard(const Data::CardData& cardData);
    using BaseHandView::PlayCard;
    void PlayedByGame(const Data::CardData& cardData);
    void SetValidCards(const std::vector<Data::Card>& validCards);
    void ShowAnnouncement(const std::vector<Data::Card>& cards);
    void TakeOpenCard(const Data::Card& openCard);
    void ExternalValidation();
    void DestroyHand();
    void SetAllCardsToOpenState();
    void CloseHand() {}
    void Pass() {}
    void Take() {}

protected:
    void OnInitialize(const IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    enum class PlayOrigin
    {
        User,
        Game,
    };
    void Play(const Data::CardData& cardData, PlayOrigin origin);
    // One card's arrival: after the current delay it appears at the deck and joins the fan.
    void StartCardAppearance(const Data::CardData& cardData, std::size_t position);
    void AddCard(const Data::CardData& cardData, std::size_t position);
    // Fans the hand out; with eight cards it re-sorts by the trump half a second later.
    void AlignHand();
    void FanOut();
    void SortByTrump();
    CardItem* FirstWidgetWith(const Data::Card& card) const;
    std::shared_ptr<CardItem> FirstItemWith(const Data::Card& card) const;
    void RaiseDeclaredCard(const std::shared_ptr<CardItem>& item);
    float ScreenHeight() const;

    const float _playDuration = 0.75f;
    const float _playedCardScale = 0.67f;
    std::shared_ptr<const Platform::Sprite> sprite;
    std::unique_ptr<PlayerHandController> _controller;
    std::vector<Data::Card> _cards;
    float _delay = 0.0f;
    // The latest legal cards were the user's and no card has been played since.
    bool _isUsersTurn = false;

    Common::CompositeDisposable _handlers;
    std::vector<Platform::TimerHandle> _pendingAppearances;
};

} // namespace Views::Gameplay
