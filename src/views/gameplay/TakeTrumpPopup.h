#pragma once

#include "common/SelfDestructiveEvent.h"
#include "views/framework/BasePopup.h"
#include "views/gameplay/TakeTrumpPopupController.h"

#include <array>
#include <memory>

namespace Platform::UI
{
class Button;
class Picture;
} // namespace Platform::UI

namespace Views::Gameplay
{

class CardItem;

// The second bidding turn: the turned-up card, one round button for each of the three other suits
// (in the order Clubs, Diamonds, Hearts, Spades) and pass.
class TakeTrumpPopup : public Views::BasePopup
{
public:
    static constexpr const char* ViewName = "TakeTrumpPopup";

    TakeTrumpPopup(Views::ViewContext& context, std::unique_ptr<TakeTrumpPopupController> controller);

protected:
    // It fades in over twice its hide time, and counts as shown halfway.
    Views::ViewTask show(Callback beforeShow, Callback afterShow) override;
    Views::ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const Views::IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    void BindViews();
    // The first tap switches all four buttons off, so one popup sends at most one bid.
    void OnBidTapped(int bidType);

    std::unique_ptr<TakeTrumpPopupController> _controller;
    Common::SelfDestructiveEvent<> _bindViews;
    std::shared_ptr<CardItem> _openedCardItem;
    Platform::UI::Button* _trumpButton1 = nullptr;
    Platform::UI::Button* _trumpButton2 = nullptr;
    Platform::UI::Button* _trumpButton3 = nullptr;
    Platform::UI::Button* _passButton = nullptr;
    Platform::UI::Picture* _trumpImage1 = nullptr;
    Platform::UI::Picture* _trumpImage2 = nullptr;
    Platform::UI::Picture* _trumpImage3 = nullptr;
    double _showHideDuration = 0.4;
};

} // namespace Views::Gameplay
