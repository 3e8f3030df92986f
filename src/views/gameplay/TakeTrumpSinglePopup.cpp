/*
 * Builds and drives the first-turn bidding popup. The constructor lays out the card, the take
 * button and the pass button, and registers BindViews as an action; OnInitialize first lets the
 * controller read the bids and then invokes that action. A tap switches both buttons off and hands
 * the bid to the controller.
 */
#include "views/gameplay/TakeTrumpSinglePopup.h"

#include "localization/LocalizationKeys.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "views/gameplay/BiddingPopupParts.h"
#include "views/gameplay/CardItem.h"

#include <utility>

namespace Views::Gameplay
{

namespace
{
constexpr float PanelWidth = 780.0f;
constexpr float TakeWidth = 310.0f;
} // namespace

TakeTrumpSinglePopup::TakeTrumpSinglePopup(Views::ViewContext& context,
                                           std::unique_ptr<TakeTrumpSinglePopupController> controller)
    : BasePopup(context, ViewName), _controller(std::move(controller))
{
    auto& panel = BiddingPopupParts::AddPanel(*this, context, PanelWidth);
    _openedCardItem = BiddingPopupParts::AddOpenCard(panel, context);
    BiddingPopupParts::AddMessage(panel, context, Localization::Keys::BiddingFirstTurnMessage);
    _trumpButton = BiddingPopupParts::AddTakeButton(panel, context, "_trumpButton", "_trumpImage", TakeWidth,
                                                    _trumpImage);
    _passButton = BiddingPopupParts::AddPassButton(panel, context);
    _bindViews.AddAction([this] { BindViews(); });
}

Views::ViewTask TakeTrumpSinglePopup::show(Callback beforeShow, Callback afterShow)
{
    return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::Start);
}

Views::ViewTask TakeTrumpSinglePopup::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide));
}

void TakeTrumpSinglePopup::OnInitialize(const Views::IViewDataContainer*)
{
    _controller->Initialize();
    // Has to follow the controller's Initialize: BindViews reads bids.at(1), which throws
    // std::out_of_range while the list is empty.
    _bindViews.Invoke().Dispose();
}

void TakeTrumpSinglePopup::OnDeInitialize()
{
    _controller->DeInitialize();
}

void TakeTrumpSinglePopup::BindViews()
{
    const auto& bids = _controller->GetBids();
    _passButton->OnClick([this] { OnBidTapped(0); });
    // Entry 0 is the pass and entry 1 the turned-up suit. The bid is captured by value, so the tap
    // needs no later look into the controller's list.
    _trumpButton->OnClick([this, bid = bids.at(1)] { OnBidTapped(bid); });
    _trumpImage->SetSprite(Context().Sprites.Find(BiddingPopupParts::SuitChipOfBid(bids.at(1))));
    // With no turned-up card in the room, the front image is left as AddOpenCard made it.
    if (const auto& card = _controller->GetOpenCard())
    {
        _openedCardItem->SetFrontImage(*card);
    }
}

void TakeTrumpSinglePopup::OnBidTapped(int bidType)
{
    DisableButtons({_trumpButton, _passButton});
    _controller->Bid(bidType);
}

} // namespace Views::Gameplay
