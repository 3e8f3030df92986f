#pragma once

#include "common/Subscription.h"
#include "platform/loop/Timers.h"
#include "platform/tween/TweenHandle.h"
#include "views/framework/BaseView.h"
#include "views/gameplay/LastHandViewController.h"

#include <memory>
#include <vector>

namespace Views::Gameplay
{

class CardItem;

// The last-trick panel on the right of the table, under the round points: the four cards of the
// trick just taken, as small cards (90 x 130), the trumps tinted. It comes in once the eight-card
// deal is over, showing four backs; at every trick's end the new cards rise into it; it goes away
// after the round's end.
class LastHandView : public BaseView
{
public:
    static constexpr const char* ViewName = "LastHandView";
    static constexpr std::size_t CardCount = 4;
    static constexpr float CardScale = 0.5f;
    static constexpr double ShowDelay = 5.2;
    static constexpr double HideDelay = 3.0;

    LastHandView(ViewContext& context, std::unique_ptr<LastHandViewController> controller);

    // The four small cards, in the order the trick's cards were played.
    const std::vector<std::shared_ptr<CardItem>>& CardItems() const { return _cardItems; }

    // Shows the first four cards of the list, tinted where their suit is the trump, rising from
    // below; an empty list keeps the cards shown and only repeats the rise's end.
    void RefreshLastHand(const std::vector<std::shared_ptr<CardItem>>& cardItems, int trump);
    // The same for a trick known only by its cards (a resumed game's last trick taken).
    void RefreshLastHand(const std::vector<Data::Card>& cards, int trump);

protected:
    ViewTask show(Callback beforeShow, Callback afterShow) override;
    ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    void BuildPanel();
    void AddCards();
    void SlideTo(float y);
    void RoundStart();
    void RoundEnd();
    void TrickEnd();

    std::unique_ptr<LastHandViewController> _controller;
    Common::Subscription _onRoundStart;
    Common::Subscription _onRoundEnd;
    Common::Subscription _onTrickEnd;
    Common::Subscription _onResumedTrick;

    Platform::UI::Node* _cardsPanel = nullptr;
    std::vector<std::shared_ptr<CardItem>> _cardItems;

    Platform::TweenHandle _slideAnimation;
    Platform::TweenHandle _refreshAnimation;
    Platform::TimerHandle _pendingSlide;
    double _animationSpeed = 0.5;
    float _padding = 0.0f;
};

} // namespace Views::Gameplay
