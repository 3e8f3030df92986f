/*
 * Lays out a bidding popup by adding nodes to one panel of fixed height. AddPanel comes first; the
 * other builders take the node it returns, and the message and pass button read its width to place
 * themselves, so later changes of width do not move them. No state is kept between calls: buttons
 * are handed back as raw pointers, and suit pictures through a reference, still without a sprite.
 * SuitChipOfBid gives the art name for such a picture.
 */
#include "views/gameplay/BiddingPopupParts.h"

#include "engine/game/BidTypeExtensions.h"
#include "localization/LocalizationKeys.h"
#include "localization/widgets/LocalizedText.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "views/framework/BasePopup.h"
#include "views/framework/ViewContext.h"
#include "views/gameplay/CardItem.h"
#include "views/popups/PopupParts.h"

namespace Views::Gameplay
{

namespace Art = Platform::Art::ArtNames;
using Platform::Color;
using Platform::Vec2;
using Views::Popups::PopupParts;

namespace
{
// The panel's centre below the canvas centre: its bottom (y 796) stays above the top of the hand's
// fan (y 830, 810 for a lifted card), its top keeps below the middle of the trick area.
constexpr float PanelCentreOffsetY = 140.0f;
// The card becomes 108 x 156, so with Padding it ends at x 136, 32 short of ButtonsLeft.
constexpr float CardScale = 0.6f;
constexpr float Padding = 28.0f;
constexpr float PassWidth = 250.0f;
// Lower than the take button's 120 but centred on the same line: the pass button spans y 106 to
// 202, the take button 94 to 214.
constexpr float ButtonHeight = 96.0f;
} // namespace

Platform::UI::Node& BiddingPopupParts::AddPanel(Views::BasePopup& popup, const Views::ViewContext& context,
                                                float width)
{
    return PopupParts::AddCard(popup, context, {width, PanelHeight}, {0.0f, PanelCentreOffsetY});
}

std::shared_ptr<CardItem> BiddingPopupParts::AddOpenCard(Platform::UI::Node& panel,
                                                         const Views::ViewContext& context)
{
    const Vec2 size{CardItem::Width * CardScale, CardItem::Height * CardScale};
    // The holder has the scaled size, while the card inside keeps 180 x 260 and is scaled down.
    // Its anchor and pivot are both centred, so the scaled card fills the holder exactly.
    auto* holder = panel.Add<Platform::UI::Node>("_openedCard");
    holder->SetRect({Padding, (PanelHeight - size.Y) / 2, size.X, size.Y});
    auto card = CardItem::Create(context, *holder, "_openedCardItem");
    card->GetRect()->SetScale(CardScale);
    return card;
}

void BiddingPopupParts::AddMessage(Platform::UI::Node& panel, Views::ViewContext& context, const char* key)
{
    // The text area ends at y 86, 8 above the take button. On a panel 900 wide it is 900 - 168 -
    // 28 = 704 wide.
    auto* message =
        panel.Add<Localization::LocalizedText>("_message", context.Localization, context.Timers(), key);
    // Two lines at most: the longer languages wrap rather than shrink.
    message->SetRect({ButtonsLeft, 14.0f, panel.SizeDelta().X - ButtonsLeft - Padding, 72.0f});
    message->SetFontSize(28.0f);
    message->SetColor(PopupParts::Text);
    message->SetWrap(Platform::TextWrap::Wrap);
    message->SetAlignment(Platform::HorizontalAlign::Left);
    message->SetFit(Platform::TextFit::Shrink);
}

Platform::UI::Button* BiddingPopupParts::AddPassButton(Platform::UI::Node& panel, Views::ViewContext& context)
{
    // Measured from the right edge: a panel 900 wide puts the button at x 622, leaving the 28 of
    // padding after it.
    const float x = panel.SizeDelta().X - Padding - PassWidth;
    return PopupParts::AddTextButton(panel, context,
                                     {"_passButton",
                                      Localization::Keys::BiddingPass,
                                      Art::ButtonStyle::Secondary,
                                      {x, ButtonsCentreY - ButtonHeight / 2, PassWidth, ButtonHeight}});
}

Platform::UI::Button* BiddingPopupParts::AddSuitButton(Platform::UI::Node& panel,
                                                       const Views::ViewContext& context,
                                                       const std::string& name, const std::string& imageName,
                                                       Vec2 centre, Platform::UI::Picture*& suitImage)
{
    // AddRoundButton takes an icon kind, so Check is passed only to be hidden below.
    auto* button =
        PopupParts::AddRoundButton(panel, context, name, Art::IconKind::Check, centre, SuitButtonSize);
    // The round button's icon makes way for the suit.
    if (auto* icon = button->Find("_icon"))
    {
        icon->SetVisible(false);
    }
    // A button of 120 gets a chip of 100 with a margin of 10 on each side.
    const float chip = SuitButtonSize - 20.0f;
    suitImage = button->Add<Platform::UI::Picture>(imageName);
    suitImage->SetRect({(SuitButtonSize - chip) / 2, (SuitButtonSize - chip) / 2, chip, chip});
    return button;
}

Platform::UI::Button* BiddingPopupParts::AddTakeButton(Platform::UI::Node& panel, Views::ViewContext& context,
                                                       const std::string& name, const std::string& imageName,
                                                       float width, Platform::UI::Picture*& suitImage)
{
    auto* button = PopupParts::AddTextButton(
        panel, context,
        {name,
         Localization::Keys::BiddingTake,
         Art::ButtonStyle::Primary,
         {ButtonsLeft, ButtonsCentreY - SuitButtonSize / 2, width, SuitButtonSize}});
    constexpr float chip = 84.0f;
    suitImage = button->Add<Platform::UI::Picture>(imageName);
    // Centred in the button's height less 8, so it sits at y (120 - 8 - 84) / 2 = 14.
    suitImage->SetRect({14.0f, (SuitButtonSize - 8.0f - chip) / 2, chip, chip});
    // The caption sits right of the suit.
    if (auto* caption = button->Find("_text"))
    {
        // Starts at 14 + 84 + 12 = 110, so the word is laid out in the space beside the chip and
        // not across the whole button.
        caption->Stretch({14.0f + chip + 12.0f, 0.0f, 24.0f, 8.0f});
    }
    return button;
}

std::string BiddingPopupParts::SuitChipOfBid(int bidType)
{
    // The chips are looked up by suit number, not by bid value, hence the conversion; the caller
    // must pass the bid of a single suit.
    return Art::SuitChip(Belot::Engine::Game::BidTypeExtensions::TrumpSuitNumber(
        static_cast<Belot::Engine::Game::BidType>(bidType)));
}

} // namespace Views::Gameplay
