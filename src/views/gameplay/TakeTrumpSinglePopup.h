#pragma once

#include "common/SelfDestructiveEvent.h"
#include "views/framework/BasePopup.h"
#include "views/gameplay/TakeTrumpSinglePopupController.h"

#include <memory>

namespace Platform::UI
{
class Button;
class Picture;
} // namespace Platform::UI

namespace Views::Gameplay
{

class CardItem;

// The first bidding turn: the turned-up card, a take button with its suit, and pass. Shown above
// the user's hand without a dimmer, so that the table stays in sight.
class TakeTrumpSinglePopup : public Views::BasePopup
{
public:
    static constexpr const char* ViewName = "TakeTrumpSinglePopup";

    TakeTrumpSinglePopup(Views::ViewContext& context,
                         std::unique_ptr<TakeTrumpSinglePopupController> controller);

protected:
    Views::ViewTask show(Callback beforeShow, Callback afterShow) override;
    Views::ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const Views::IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    void BindViews();
    // The first tap switches both buttons off, so one popup sends at most one bid.
    void OnBidTapped(int bidType);

    std::unique_ptr<TakeTrumpSinglePopupController> _controller;
    Common::SelfDestructiveEvent<> _bindViews;
    std::shared_ptr<CardItem> _openedCardItem;
    Platform::UI::Button* _trumpButton = nullptr;
    Platform::UI::Button* _passButton = nullptr;
    Platform::UI::Picture* _trumpImage = nullptr;
    double _showHideDuration = 0.4;
};

} // namespace Views::Gameplay
