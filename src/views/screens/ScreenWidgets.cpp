/*
 * Builds ready-styled widgets under a parent node and returns plain pointers to them for further
 * changes. Sprites are fetched by art name from the context's registry, and text styles are given
 * as a TextLook that ApplyLook puts on the label. The larger builders are made from the smaller:
 * the caption button with an icon starts as the plain caption button and then makes room.
 * Rectangles of inner widgets are measured from their button's corner, not from the screen.
 */
#include "views/screens/ScreenWidgets.h"

#include "localization/widgets/LocalizedText.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "views/framework/ViewContext.h"

namespace Views::Screens::ScreenWidgets
{

namespace Art = Platform::Art::ArtNames;

namespace
{
// Room kept between a caption and its button's edges.
constexpr float CaptionPadding = 24.0f;
constexpr float ButtonIconSize = 48.0f;
constexpr float RoundIconSize = 52.0f;

std::shared_ptr<const Platform::Sprite> Find(const ViewContext& context, std::string_view artName)
{
    return context.Sprites.Find(std::string(artName));
}

// The normal sprite is set even when it is null, while the pressed and disabled looks are set only
// when their art exists, so a missing one never gives the button an empty look.
void SetLooks(Platform::UI::Button& button, const ViewContext& context, Art::ButtonStyle style)
{
    button.SetSprite(Find(context, Art::Button(style, Art::ButtonLook::Normal)));
    if (auto pressed = Find(context, Art::Button(style, Art::ButtonLook::Pressed)))
    {
        button.SetLook(Platform::UI::ButtonState::Pressed, {pressed});
    }
    if (auto disabled = Find(context, Art::Button(style, Art::ButtonLook::Disabled)))
    {
        button.SetLook(Platform::UI::ButtonState::Disabled, {disabled});
    }
}

Platform::UI::Picture* AddIcon(Platform::UI::Node& parent, const ViewContext& context, Art::IconKind icon,
                               const Platform::Rect& rect)
{
    auto* picture = AddPicture(parent, context, "_icon", Art::Icon(icon), rect);
    picture->SetPreserveAspect(true);
    return picture;
}
} // namespace

// The four values fill Size, Weight, Tint and Align in the order TextLook declares them, and Wrap
// stays at NoWrap. Reordering the struct's fields would change what these lists mean.
TextLook Title()
{
    return {TitleSize, Platform::FontWeight::Bold, Gold, Platform::HorizontalAlign::Center};
}

TextLook Heading()
{
    return {HeadingSize, Platform::FontWeight::Bold, Text, Platform::HorizontalAlign::Left};
}

TextLook Body()
{
    return {BodySize, Platform::FontWeight::Regular, Text, Platform::HorizontalAlign::Left};
}

TextLook Caption()
{
    return {SmallSize, Platform::FontWeight::Regular, Muted, Platform::HorizontalAlign::Left};
}

Platform::UI::Picture* AddPicture(Platform::UI::Node& parent, const ViewContext& context,
                                  const std::string& name, std::string_view artName,
                                  const Platform::Rect& rect)
{
    auto* picture = parent.Add<Platform::UI::Picture>(name);
    picture->SetRect(rect);
    picture->SetSprite(Find(context, artName));
    return picture;
}

Platform::UI::Picture* AddFelt(Platform::UI::Node& parent, const ViewContext& context)
{
    auto* felt = parent.Add<Platform::UI::Picture>("_background");
    felt->Stretch();
    felt->SetFillsWindow(true);
    felt->SetSprite(Find(context, Art::TableFelt));
    if (!felt->GetSprite())
    {
        felt->SetColor(Felt);
    }
    return felt;
}

// Adds up to three pictures to the same parent: shadow, backing, then the panel, which comes last
// so that it lies over the others. Only the panel is returned, so hiding or moving it alone leaves
// the shadow and the backing where they are.
Platform::UI::Picture* AddPanel(Platform::UI::Node& parent, const ViewContext& context,
                                const std::string& name, const Platform::Rect& rect, PanelBacking backing)
{
    const float margin = static_cast<float>(Art::PanelShadowMargin);
    // The shadow is larger than the panel by the margin on all sides, then lowered by 8. With a
    // margin of 20 and a panel at Y 100, 200 high, it runs from 88 to 328: 12 above the panel and
    // 28 below.
    auto* shadow =
        AddPicture(parent, context, {}, Art::PanelShadow,
                   {rect.X - margin, rect.Y - margin + 8.0f, rect.W + 2.0f * margin, rect.H + 2.0f * margin});
    shadow->SetVisible(shadow->GetSprite() != nullptr);
    if (backing == PanelBacking::Opaque)
    {
        auto* back = AddPicture(parent, context, {}, Art::PanelTintable, rect);
        back->SetColor(PanelColor);
        back->SetVisible(back->GetSprite() != nullptr);
    }
    auto* panel = AddPicture(parent, context, name, Art::PanelPopup, rect);
    if (!panel->GetSprite())
    {
        panel->SetColor(PanelColor.WithAlpha(0.92f));
    }
    // Taps on a panel stop there, not on what lies beneath it.
    panel->SetCatchesTouches(true);
    return panel;
}

void ApplyLook(Platform::UI::Label& label, const TextLook& look)
{
    // Starting from the label's present style keeps the fields that a look doesn't cover. The
    // vertical centring and the shrinking are the same for every label that passes here.
    Platform::TextStyle style = label.Style();
    style.Size = look.Size;
    style.Weight = look.Weight;
    style.Tint = look.Tint;
    style.Horizontal = look.Align;
    style.Vertical = Platform::VerticalAlign::Middle;
    style.Wrap = look.Wrap;
    style.Fit = Platform::TextFit::Shrink;
    label.SetStyle(style);
}

Localization::LocalizedText* AddText(Platform::UI::Node& parent, ViewContext& context,
                                     const std::string& name, const std::string& key,
                                     const Platform::Rect& rect, const TextLook& look)
{
    auto* text = parent.Add<Localization::LocalizedText>(name, context.Localization, context.Timers(), key);
    text->SetRect(rect);
    ApplyLook(*text, look);
    return text;
}

Platform::UI::Label* AddLabel(Platform::UI::Node& parent, const std::string& name, const Platform::Rect& rect,
                              const TextLook& look)
{
    auto* label = parent.Add<Platform::UI::Label>(name);
    label->SetRect(rect);
    ApplyLook(*label, look);
    return label;
}

Platform::UI::Button* AddTextButton(Platform::UI::Node& parent, ViewContext& context, const std::string& name,
                                    const std::string& key, const Platform::Rect& rect,
                                    Art::ButtonStyle style)
{
    auto* button = parent.Add<Platform::UI::Button>(name);
    button->SetRect(rect);
    SetLooks(*button, context, style);
    // The padding is taken off both sides: on a button 300 wide the caption starts at 24 and is
    // 252 wide.
    AddText(
        *button, context, "_text", key, {CaptionPadding, 0.0f, rect.W - 2.0f * CaptionPadding, rect.H},
        {BodySize, Platform::FontWeight::Bold, Platform::Color::White(), Platform::HorizontalAlign::Center});
    return button;
}

Platform::UI::Button* AddTextButton(Platform::UI::Node& parent, ViewContext& context, const std::string& name,
                                    const std::string& key, const Platform::Rect& rect,
                                    Art::ButtonStyle style, Art::IconKind icon)
{
    auto* button = AddTextButton(parent, context, name, key, rect, style);
    const float iconLeft = CaptionPadding;
    AddIcon(*button, context, icon,
            {iconLeft, (rect.H - ButtonIconSize) * 0.5f, ButtonIconSize, ButtonIconSize});
    // The caption takes the room right of the icon, centred there.
    const float textLeft = iconLeft + ButtonIconSize + 8.0f;
    // The caption made by the other overload is found by its name, so "_text" must stay the same
    // in both. On a button 400 wide the icon covers 24 to 72, and the caption starts at 80 and is
    // 296 wide, which leaves 24 at the right.
    button->Find("_text")->SetRect({textLeft, 0.0f, rect.W - textLeft - CaptionPadding, rect.H});
    return button;
}

Platform::UI::Button* AddIconButton(Platform::UI::Node& parent, const ViewContext& context,
                                    const std::string& name, Art::IconKind icon, const Platform::Rect& rect)
{
    auto* button = parent.Add<Platform::UI::Button>(name);
    button->SetRect(rect);
    button->SetSprite(Find(context, Art::RoundButtonNormal));
    if (auto pressed = Find(context, Art::RoundButtonPressed))
    {
        button->SetLook(Platform::UI::ButtonState::Pressed, {pressed});
    }
    // Half of the leftover space goes on either side of the icon: in a button 104 square it sits
    // at 26, 26. In a button smaller than 52 the offset turns negative and the icon sticks out.
    AddIcon(*button, context, icon,
            {(rect.W - RoundIconSize) * 0.5f, (rect.H - RoundIconSize) * 0.5f, RoundIconSize, RoundIconSize});
    return button;
}

} // namespace Views::Screens::ScreenWidgets
