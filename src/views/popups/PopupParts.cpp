/*
 * Builds popup cards out of pictures, buttons and localized texts added to a parent node, keeping
 * no state between calls. AddMessageCard runs the whole path: AddCard lays down the panel, and the
 * badge, texts, close button and answers then become children of that panel. Sprites are looked up
 * by name in the context's registry; without art the panel and the buttons fall back to a flat
 * colour and the shadow is hidden. The badge, title and close button are positioned from the
 * card's SizeDelta, so the card must have its size before they are added.
 */
#include "views/popups/PopupParts.h"

#include "localization/widgets/LocalizedText.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "views/framework/BasePopup.h"
#include "views/framework/ViewContext.h"

namespace Views::Popups
{

namespace Art = Platform::Art::ArtNames;
using Platform::Color;
using Platform::Rect;
using Platform::Vec2;

namespace
{
// Distance of the close button's centre from the card's top and right edges. At the default size
// of 84 the button covers 20 to 104 units from each of them.
constexpr float CornerInset = 62.0f;
constexpr float BadgeSize = 132.0f;

// The result can be null, which AddCard and the button builders test in order to choose a fallback
// look.
std::shared_ptr<const Platform::Sprite> Sprite(const Views::ViewContext& context, std::string_view name)
{
    return context.Sprites.Find(std::string(name));
}
} // namespace

Platform::UI::Node& PopupParts::AddCard(Views::BasePopup& popup, const Views::ViewContext& context, Vec2 size,
                                        Vec2 offset)
{
    const float margin = static_cast<float>(Art::PanelShadowMargin);
    auto* shadow = popup.Add<Platform::UI::Picture>();
    // The margin is added twice in each dimension, once per side, and the extra 10 units push the
    // shadow below the card.
    shadow->Place({0.5f, 0.5f}, offset + Vec2{0.0f, 10.0f}, size + Vec2{2 * margin, 2 * margin});
    shadow->SetSprite(Sprite(context, Art::PanelShadow));
    if (!shadow->GetSprite())
    {
        // A picture without a sprite still paints its colour, so the shadow is hidden rather than
        // left as a flat block.
        shadow->SetVisible(false);
    }
    // Added after the shadow and before the card, so that it lies between the two.
    AddBacking(popup, context, offset, size, 0.9f);
    auto* card = popup.Add<Platform::UI::Picture>();
    card->Place({0.5f, 0.5f}, offset, size);
    card->SetSprite(Sprite(context, Art::PanelPopup));
    if (!card->GetSprite())
    {
        card->SetColor(Color::Hex(0x0F2219, 0.96f));
    }
    // The card takes the taps that miss its buttons, so they do not reach the dimmer beneath.
    card->SetCatchesTouches(true);
    return *card;
}

Platform::UI::Picture* PopupParts::AddBacking(Platform::UI::Node& parent, const Views::ViewContext& context,
                                              Vec2 centre, Vec2 size, float opacity)
{
    // Just inside the panel's rounded edge, so that its border stays as the art drew it.
    auto* backing = parent.Add<Platform::UI::Picture>();
    // Two units come off each side: a 1000 by 580 card gets a 996 by 576 backing.
    backing->Place({0.5f, 0.5f}, centre, size - Vec2{4.0f, 4.0f});
    backing->SetSprite(Sprite(context, Art::PanelTintable));
    backing->SetColor(Color::Hex(0x0F2219, opacity));
    return backing;
}

void PopupParts::AddBadge(Platform::UI::Node& card, const Views::ViewContext& context, Art::IconKind icon)
{
    const float x = card.SizeDelta().X / 2;
    // On a card 1000 wide this box is {434, -60, 132, 132}: centred across, with its middle 6
    // units below the top edge. It ends at 72, above the message card's title at 92.
    auto* disc = AddPicture(card, context, std::string(Art::RoundButtonNormal),
                            {x - BadgeSize / 2, -BadgeSize / 2 + 6, BadgeSize, BadgeSize});
    // The box is relative to the disc: 68 units starting at 32 are centred across, while starting
    // at 30 from the top lifts the icon 2 units.
    auto* picture =
        AddPicture(*disc, context, Art::Icon(icon), {BadgeSize / 2 - 34, BadgeSize / 2 - 36, 68, 68});
    picture->SetColor(Gold);
}

Localization::LocalizedText* PopupParts::AddTitle(Platform::UI::Node& card, Views::ViewContext& context,
                                                  const char* key, float top)
{
    const float width = card.SizeDelta().X;
    auto* title =
        card.Add<Localization::LocalizedText>("_title", context.Localization, context.Timers(), key);
    // Keeps 120 units free on each side. On a card 1000 wide the title runs from 120 to 880, clear
    // of the close button that starts at 896; a long translation shrinks instead of reaching it.
    title->SetRect({120.0f, top, width - 240.0f, 76.0f});
    title->SetFontSize(52.0f);
    title->SetWeight(Platform::FontWeight::Bold);
    title->SetColor(Gold);
    title->SetAlignment(Platform::HorizontalAlign::Center);
    title->SetFit(Platform::TextFit::Shrink);
    return title;
}

Localization::LocalizedText* PopupParts::AddMessage(Platform::UI::Node& card, Views::ViewContext& context,
                                                    const char* key, const Rect& box)
{
    auto* message =
        card.Add<Localization::LocalizedText>("_message", context.Localization, context.Timers(), key);
    message->SetRect(box);
    message->SetFontSize(34.0f);
    message->SetColor(Text);
    message->SetWrap(Platform::TextWrap::Wrap);
    message->SetAlignment(Platform::HorizontalAlign::Center, Platform::VerticalAlign::Middle);
    message->SetFit(Platform::TextFit::Shrink);
    return message;
}

Platform::UI::Button* PopupParts::AddTextButton(Platform::UI::Node& card, Views::ViewContext& context,
                                                const TextButton& spec)
{
    auto* button = card.Add<Platform::UI::Button>(spec.Name);
    button->SetRect(spec.Box);
    const auto normal = Sprite(context, Art::Button(spec.Style, Art::ButtonLook::Normal));
    button->SetSprite(normal);
    // The pressed look is set only when the art has one, so a missing sprite does not replace the
    // button's existing look.
    if (const auto pressed = Sprite(context, Art::Button(spec.Style, Art::ButtonLook::Pressed)))
    {
        button->SetLook(Platform::UI::ButtonState::Pressed, {pressed, Color::White()});
    }
    button->SetLook(Platform::UI::ButtonState::Disabled, {normal, Color::White()});
    if (!normal)
    {
        // The flat colours keep the styles apart without art: red for Danger, green for Primary,
        // slate for the rest.
        button->SetColor(spec.Style == Art::ButtonStyle::Danger    ? Color::Hex(0xD9534F)
                         : spec.Style == Art::ButtonStyle::Primary ? Color::Hex(0x2E9E5B)
                                                                   : Color::Hex(0x34495E));
    }
    auto* caption = button->Add<Localization::LocalizedText>("_text", context.Localization, context.Timers(),
                                                             spec.TextKey);
    // Above the art's lower lip, with room on both sides.
    caption->Stretch({28.0f, 0.0f, 28.0f, 8.0f});
    caption->SetFontSize(36.0f);
    caption->SetWeight(Platform::FontWeight::Bold);
    caption->SetColor(Color::White());
    caption->SetAlignment(Platform::HorizontalAlign::Center);
    caption->SetFit(Platform::TextFit::Shrink);
    return button;
}

Platform::UI::Button* PopupParts::AddRoundButton(Platform::UI::Node& card, const Views::ViewContext& context,
                                                 const std::string& name, Art::IconKind icon, Vec2 centre,
                                                 float size)
{
    auto* button = card.Add<Platform::UI::Button>(name);
    // Turns the centre into a top-left corner: centre {938, 62} with size 84 gives {896, 20, 84,
    // 84}.
    button->SetRect({centre.X - size / 2, centre.Y - size / 2, size, size});
    const auto normal = Sprite(context, Art::RoundButtonNormal);
    button->SetSprite(normal);
    if (const auto pressed = Sprite(context, Art::RoundButtonPressed))
    {
        button->SetLook(Platform::UI::ButtonState::Pressed, {pressed, Color::White()});
    }
    button->SetLook(Platform::UI::ButtonState::Disabled, {normal, Color::White()});
    if (!normal)
    {
        button->SetColor(Color::Hex(0x1D3A2C));
    }
    const float iconSize = size * 0.5f;
    // At size 84 the icon is 42 wide at {21, 20}, one unit above the middle.
    auto* picture = AddPicture(*button, context, Art::Icon(icon),
                               {(size - iconSize) / 2, (size - iconSize) / 2 - 1, iconSize, iconSize});
    picture->SetName("_icon");
    picture->SetColor(Text);
    return button;
}

Platform::UI::Button* PopupParts::AddCloseButton(Platform::UI::Node& card, const Views::ViewContext& context,
                                                 const std::string& name)
{
    return AddRoundButton(card, context, name, Art::IconKind::Close,
                          {card.SizeDelta().X - CornerInset, CornerInset});
}

// The description is taken by value because the answer boxes are written into it below; the
// caller's copy, which may be shared static data, stays unchanged.
PopupParts::MessageCard PopupParts::AddMessageCard(Views::BasePopup& popup, Views::ViewContext& context,
                                                   MessageCardSpec spec)
{
    constexpr Vec2 Size{1000.0f, 580.0f};
    constexpr float Side = 70.0f;
    constexpr float Gap = 40.0f;
    // (1000 - 140 - 40) / 2 = 410, so the side margins, both answers and the gap fill the width
    // exactly.
    constexpr float ButtonWidth = (Size.X - 2 * Side - Gap) / 2;
    MessageCard built;
    built.Card = &AddCard(popup, context, Size);
    AddBadge(*built.Card, context, spec.Badge);
    // The rows are fixed: title from 92 to 168, message from 186 to 370, answers from 412 to 508
    // on a card 580 high. Making one taller means moving those below it.
    AddTitle(*built.Card, context, spec.TitleKey, 92.0f);
    // A little narrower than the card, so that two-line messages break evenly.
    AddMessage(*built.Card, context, spec.MessageKey,
               {Side + 50.0f, 186.0f, Size.X - 2 * Side - 100.0f, 184.0f});
    built.Close = AddCloseButton(*built.Card, context, spec.CloseName);
    // Any box the caller gave is overwritten. The first answer starts at 70, the second at 520,
    // and the second ends at 930, leaving the same 70 on the right.
    spec.First.Box = {Side, 412.0f, ButtonWidth, 96.0f};
    spec.Second.Box = {Side + ButtonWidth + Gap, 412.0f, ButtonWidth, 96.0f};
    built.First = AddTextButton(*built.Card, context, spec.First);
    built.Second = AddTextButton(*built.Card, context, spec.Second);
    return built;
}

Platform::UI::Picture* PopupParts::AddPicture(Platform::UI::Node& parent, const Views::ViewContext& context,
                                              const std::string& sprite, const Rect& box)
{
    auto* picture = parent.Add<Platform::UI::Picture>();
    picture->SetRect(box);
    picture->SetSprite(context.Sprites.Find(sprite));
    picture->SetPreserveAspect(true);
    if (!picture->GetSprite())
    {
        // Clear keeps the empty picture from painting a block. The node is returned even so, since
        // callers go on to use it as a parent or rename it.
        picture->SetColor(Color::Clear());
    }
    return picture;
}

} // namespace Views::Popups
