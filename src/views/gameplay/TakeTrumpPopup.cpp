/*
 * Offers the user three suits or a pass and hands the choice to the controller. The constructor
 * builds the panel and queues BindViews, which OnInitialize runs once the controller is ready.
 * BindViews gives each button its bid value and picture, and a tap then goes through OnBidTapped
 * to the controller.
 */
#include "views/gameplay/TakeTrumpPopup.h"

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
constexpr float PanelWidth = 900.0f;
constexpr float SuitGap = 28.0f;
} // namespace

TakeTrumpPopup::TakeTrumpPopup(Views::ViewContext& context,
                               std::unique_ptr<TakeTrumpPopupController> controller)
    : BasePopup(context, ViewName), _controller(std::move(controller))
{
    auto& panel = BiddingPopupParts::AddPanel(*this, context, PanelWidth);
    _openedCardItem = BiddingPopupParts::AddOpenCard(panel, context);
    BiddingPopupParts::AddMessage(panel, context, Localization::Keys::BiddingSecondTurnMessage);
    // These arrays hold the addresses of the member pointers, so the loop can fill the members in
    // through them.
    const std::array<Platform::UI::Button**, 3> buttons{&_trumpButton1, &_trumpButton2, &_trumpButton3};
    const std::array<Platform::UI::Picture**, 3> images{&_trumpImage1, &_trumpImage2, &_trumpImage3};
    for (std::size_t k = 0; k < buttons.size(); ++k)
    {
        // From one centre to the next is a button's width plus the gap of 28. Half a width is
        // added below because ButtonsLeft is the edge of the row, not a centre.
        const float step = BiddingPopupParts::SuitButtonSize + SuitGap;
        const Platform::Vec2 centre{BiddingPopupParts::ButtonsLeft + BiddingPopupParts::SuitButtonSize / 2 +
                                        static_cast<float>(k) * step,
                                    BiddingPopupParts::ButtonsCentreY};
        const std::string number = std::to_string(k + 1);
        *buttons[k] = BiddingPopupParts::AddSuitButton(panel, context, "_trumpButton" + number,
                                                       "_trumpImage" + number, centre, *images[k]);
    }
    _passButton = BiddingPopupParts::AddPassButton(panel, context);
    // Only queued here, since the controller has not been initialised yet.
    _bindViews.AddAction([this] { BindViews(); });
}

Views::ViewTask TakeTrumpPopup::show(Callback beforeShow, Callback afterShow)
{
    return Sequence()
        .Do(
            [this, before = std::move(beforeShow)]
            {
                if (before)
                {
                    before();
                }
                SetVisible(true);
                SetBlocksTouches(true);
                // Ends a fade still running on this popup, so it does not compete with the new
                // one.
                Context().Tweens().Kill(*this);
                // The fade lasts twice as long as the wait that follows, so afterShow runs about
                // halfway through it.
                Context().Tweens().Fade(*this, 1.0f, 2 * _showHideDuration);
            })
        .Wait(_showHideDuration)
        .Do(
            [after = std::move(afterShow)]
            {
                if (after)
                {
                    after();
                }
            })
        .Start();
}

Views::ViewTask TakeTrumpPopup::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide));
}

void TakeTrumpPopup::OnInitialize(const Views::IViewDataContainer*)
{
    // Has to come first: BindViews reads the controller's bids and open card straight away.
    _controller->Initialize();
    _bindViews.Invoke().Dispose();
}

void TakeTrumpPopup::OnDeInitialize()
{
    _controller->DeInitialize();
}

void TakeTrumpPopup::BindViews()
{
    const auto& bids = _controller->GetBids();
    _passButton->OnClick([this] { OnBidTapped(0); });
    const std::array<Platform::UI::Button*, 3> buttons{_trumpButton1, _trumpButton2, _trumpButton3};
    const std::array<Platform::UI::Picture*, 3> images{_trumpImage1, _trumpImage2, _trumpImage3};
    for (std::size_t k = 0; k < buttons.size(); ++k)
    {
        // Entries 1 to 3 go to the three buttons; entry 0 is skipped because the pass button sends
        // a fixed 0. With fewer than four entries at() throws, and ShowValidBids opens this popup
        // on a count of exactly four.
        const int bid = bids.at(k + 1);
        buttons[k]->OnClick([this, bid] { OnBidTapped(bid); });
        images[k]->SetSprite(Context().Sprites.Find(BiddingPopupParts::SuitChipOfBid(bid)));
    }
    // Without an open card the card item keeps the look it was built with.
    if (const auto& card = _controller->GetOpenCard())
    {
        _openedCardItem->SetFrontImage(*card);
    }
}

void TakeTrumpPopup::OnBidTapped(int bidType)
{
    // Done before the bid goes out, so a quick second tap cannot send another one.
    DisableButtons({_trumpButton1, _trumpButton2, _trumpButton3, _passButton});
    _controller->Bid(bidType);
}

} // namespace Views::Gameplay
