#pragma once

#include "common/Subscription.h"
#include "platform/loop/Timers.h"
#include "platform/tween/TweenHandle.h"
#include "views/framework/BaseView.h"
#include "views/gameplay/RoundPointsViewController.h"

#include <memory>

namespace Platform::UI
{
class Label;
}

namespace Views::Gameplay
{

// The round points panel at the top right of the table, left of the screen's settings button: the
// card points each team has taken in the current round. It slides in from the right once the
// eight-card deal has been dealt, adds every trick, and slides out after the round's end.
//
// It listens from the moment it gets its controller, before the rest of the table, so a trick's
// points reach it first.
class RoundPointsView : public BaseView
{
public:
    static constexpr const char* ViewName = "RoundPointsView";
    static constexpr double ShowDelay = 5.2;
    static constexpr double HideDelay = 3.0;
    static constexpr double SlideDuration = 0.5;

    RoundPointsView(ViewContext& context, std::unique_ptr<RoundPointsViewController> controller);

    // The round's totals as shown (us, them); what SetRoundPoints sets.
    int UsPoints() const { return _usPoints; }
    int ThemPoints() const { return _themPoints; }
    void SetRoundPoints(int usNewValue, int themNewValue);

protected:
    ViewTask show(Callback beforeShow, Callback afterShow) override;
    ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;
    void OnDestroy() override;

private:
    void BuildPanel();
    void Release();
    void SlideTo(float x);
    void RoundStart();
    void RoundEnd();
    void AddTrick(int us, int them);

    std::unique_ptr<RoundPointsViewController> _controller;
    Common::Subscription _onGetCards;
    Common::Subscription _onRoundEnd;
    Common::Subscription _onTrickEnd;
    Common::Subscription _onReconnect;

    Platform::UI::Label* _usPointsText = nullptr;
    Platform::UI::Label* _themPointsText = nullptr;
    int _usPoints = 0;
    int _themPoints = 0;

    Platform::TweenHandle _slideAnimation;
    Platform::TimerHandle _pendingSlide;
};

} // namespace Views::Gameplay
