#pragma once

#include "platform/art/ArtNames.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/TextStyle.h"

#include <string>

namespace Localization
{
class LocalizedText;
}

namespace Platform::UI
{
class Button;
class Label;
class Node;
class Picture;
} // namespace Platform::UI

namespace Views
{
struct ViewContext;
}

namespace Views::Screens
{

// The building blocks the screens and panels share, so that every one of them looks the same:
// the palette, the text sizes, panels with their shadow, buttons with a caption or an icon.
// Pictures are looked up by their art names; a picture that is not there leaves a plain widget
// (the views' own tests run without art).
namespace ScreenWidgets
{

// The palette.
inline constexpr Platform::Color Gold = Platform::Color::Hex(0xE7B549);
inline constexpr Platform::Color Text = Platform::Color::Hex(0xF5F3EE);
inline constexpr Platform::Color Muted = Platform::Color::Hex(0xA9BDB2);
inline constexpr Platform::Color Danger = Platform::Color::Hex(0xD9534F);
inline constexpr Platform::Color Win = Platform::Color::Hex(0x3DBB6B);
inline constexpr Platform::Color Felt = Platform::Color::Hex(0x1C6B47);
inline constexpr Platform::Color InsetDark = Platform::Color::Hex(0x0A1812);
inline constexpr Platform::Color PanelColor = Platform::Color::Hex(0x0F2219);

// Text sizes.
inline constexpr float TitleSize = 60.0f;
inline constexpr float HeadingSize = 42.0f;
inline constexpr float BodySize = 32.0f;
inline constexpr float SmallSize = 24.0f;

// How a text looks; long texts shrink to fit their box rather than spill over it.
struct TextLook
{
    float Size = BodySize;
    Platform::FontWeight Weight = Platform::FontWeight::Regular;
    Platform::Color Tint = Text;
    Platform::HorizontalAlign Align = Platform::HorizontalAlign::Left;
    Platform::TextWrap Wrap = Platform::TextWrap::NoWrap;
};
TextLook Title();
TextLook Heading();
TextLook Body();
TextLook Caption();

// A picture by art name (null sprite when the art is not there).
Platform::UI::Picture* AddPicture(Platform::UI::Node& parent, const ViewContext& context,
                                  const std::string& name, std::string_view artName,
                                  const Platform::Rect& rect);
// The table felt over the whole parent.
Platform::UI::Picture* AddFelt(Platform::UI::Node& parent, const ViewContext& context);
// A rounded panel with its soft shadow beneath; widgets go inside the returned panel. A panel
// over other views rather than over the felt is backed, so that nothing shows through it.
enum class PanelBacking
{
    SeeThrough,
    Opaque,
};
Platform::UI::Picture* AddPanel(Platform::UI::Node& parent, const ViewContext& context,
                                const std::string& name, const Platform::Rect& rect,
                                PanelBacking backing = PanelBacking::SeeThrough);

// Texts: a localized one (by key) and a plain one (a name, a number).
Localization::LocalizedText* AddText(Platform::UI::Node& parent, ViewContext& context,
                                     const std::string& name, const std::string& key,
                                     const Platform::Rect& rect, const TextLook& look);
Platform::UI::Label* AddLabel(Platform::UI::Node& parent, const std::string& name, const Platform::Rect& rect,
                              const TextLook& look);
void ApplyLook(Platform::UI::Label& label, const TextLook& look);

// A button of the art's styles with a localized caption (the caption is the child "_text"),
// optionally led by an icon; and a round button holding one icon.
Platform::UI::Button* AddTextButton(Platform::UI::Node& parent, ViewContext& context, const std::string& name,
                                    const std::string& key, const Platform::Rect& rect,
                                    Platform::Art::ArtNames::ButtonStyle style);
Platform::UI::Button* AddTextButton(Platform::UI::Node& parent, ViewContext& context, const std::string& name,
                                    const std::string& key, const Platform::Rect& rect,
                                    Platform::Art::ArtNames::ButtonStyle style,
                                    Platform::Art::ArtNames::IconKind icon);
Platform::UI::Button* AddIconButton(Platform::UI::Node& parent, const ViewContext& context,
                                    const std::string& name, Platform::Art::ArtNames::IconKind icon,
                                    const Platform::Rect& rect);

} // namespace ScreenWidgets

} // namespace Views::Screens
