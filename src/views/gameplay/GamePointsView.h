#pragma once

#include "common/SelfDestructiveEvent.h"
#include "common/Subscription.h"
#include "platform/tween/TweenHandle.h"
#include "views/framework/BaseView.h"
#include "views/gameplay/GamePointsViewController.h"

#include <memory>

namespace Platform::UI
{
class Label;
}

namespace Views::Gameplay
{

// The game points panel at the top left of the table: both teams' game totals against the target
// ("Us 162 / 501"). It slides away when the table starts and comes back; each scored round and the
// saved totals of a resumed game are counted up on it two seconds after they arrive. The totals
// only grow for the whole life of the table.
class GamePointsView : public BaseView
{
public:
    static constexpr const char* ViewName = "GamePointsView";
    static constexpr double AddDelay = 2.0;
    static constexpr double ReturnDelay = 3.0;

    GamePointsView(ViewContext& context, std::unique_ptr<GamePointsViewController> controller);

    // The totals the panel has counted up to (us, them).
    int UsPoints() const { return _usPoints; }
    int ThemPoints() const { return _themPoints; }

protected:
    ViewTask show(Callback beforeShow, Callback afterShow) override;
    ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    void BuildPanel();
    void BindViews();
    void SlideTo(float y);
    // Counts the new points up on both totals after AddDelay.
    void AddPoints(int us, int them);
    void RoundEnd();

    std::unique_ptr<GamePointsViewController> _controller;
    Common::SelfDestructiveEvent<> _bindViews;
    Common::Subscription _onRoundEnd;
    Common::Subscription _onReconnect;

    Platform::UI::Label* _maxUsPointsText = nullptr;
    Platform::UI::Label* _maxThemPointsText = nullptr;
    Platform::UI::Label* _usPointsText = nullptr;
    Platform::UI::Label* _themPointsText = nullptr;

    Platform::TweenHandle _slideAnimation;
    Platform::TweenHandle _usCount;
    Platform::TweenHandle _themCount;
    double _animationSpeed = 1.0;
    float _padding = 0.0f;
    int _usPoints = 0;
    int _themPoints = 0;
};

} // namespace Views::Gameplay
