#pragma once

#include "platform/art/ArtNames.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/Vec2.h"

#include <string>

namespace Platform::UI
{
class Button;
class Node;
class Picture;
} // namespace Platform::UI

namespace Localization
{
class LocalizedText;
}

namespace Views
{
class BasePopup;
struct ViewContext;
} // namespace Views

namespace Views::Popups
{

// The pieces the application's popups are built from, so that every card has the same look:
// the panel with its soft shadow, the badge on its top edge, the gold title, the message, the
// buttons of the art with their captions and the round icon buttons. Positions inside a card
// are rectangles from its top-left corner.
class PopupParts
{
public:
    // The palette of the popups.
    static constexpr Platform::Color Gold = Platform::Color::Hex(0xE7B549);
    static constexpr Platform::Color Text = Platform::Color::Hex(0xF5F3EE);
    static constexpr Platform::Color MutedText = Platform::Color::Hex(0xA9BDB2);
    static constexpr Platform::Color DarkText = Platform::Color::Hex(0x1E2A22);

    // The card, centred on the canvas (moved by offset), over its shadow; returns the card.
    static Platform::UI::Node& AddCard(Views::BasePopup& popup, const Views::ViewContext& context,
                                       Platform::Vec2 size, Platform::Vec2 offset = {});

    // A plain dark panel under a card (centred on the parent, moved by centre), which makes the
    // card more opaque than the art's panel alone: texts behind it do not show through.
    static Platform::UI::Picture* AddBacking(Platform::UI::Node& parent, const Views::ViewContext& context,
                                             Platform::Vec2 centre, Platform::Vec2 size, float opacity);

    // A round medallion with a gold icon, centred on the card's top edge.
    static void AddBadge(Platform::UI::Node& card, const Views::ViewContext& context,
                         Platform::Art::ArtNames::IconKind icon);

    // The title, centred across the card between the corner buttons, at the given top.
    static Localization::LocalizedText* AddTitle(Platform::UI::Node& card, Views::ViewContext& context,
                                                 const char* key, float top);

    // A wrapped, centred message in the box.
    static Localization::LocalizedText* AddMessage(Platform::UI::Node& card, Views::ViewContext& context,
                                                   const char* key, const Platform::Rect& box);

    // A button of the art with a caption. Its disabled look is its normal one: popup buttons are
    // disabled only while the popup fades away, and must not flash grey.
    struct TextButton
    {
        std::string Name;
        const char* TextKey = nullptr;
        Platform::Art::ArtNames::ButtonStyle Style = Platform::Art::ArtNames::ButtonStyle::Primary;
        Platform::Rect Box;
    };
    static Platform::UI::Button* AddTextButton(Platform::UI::Node& card, Views::ViewContext& context,
                                               const TextButton& button);

    // A round button with an icon, centred at the point.
    static Platform::UI::Button* AddRoundButton(Platform::UI::Node& card, const Views::ViewContext& context,
                                                const std::string& name,
                                                Platform::Art::ArtNames::IconKind icon, Platform::Vec2 centre,
                                                float size = 84.0f);
    // The close button in the card's top-right corner.
    static Platform::UI::Button* AddCloseButton(Platform::UI::Node& card, const Views::ViewContext& context,
                                                const std::string& name);

    // The layout the question popups share: a badge, the title, the message, the close button in
    // the corner and two answers side by side (the first on the left).
    struct MessageCardSpec
    {
        Platform::Art::ArtNames::IconKind Badge = Platform::Art::ArtNames::IconKind::Info;
        const char* TitleKey = nullptr;
        const char* MessageKey = nullptr;
        std::string CloseName;
        TextButton First;
        TextButton Second;
    };
    struct MessageCard
    {
        Platform::UI::Node* Card = nullptr;
        Platform::UI::Button* Close = nullptr;
        Platform::UI::Button* First = nullptr;
        Platform::UI::Button* Second = nullptr;
    };
    static MessageCard AddMessageCard(Views::BasePopup& popup, Views::ViewContext& context,
                                      MessageCardSpec spec);

    // A picture of the art (null sprite when the art has none: the picture stays empty).
    static Platform::UI::Picture* AddPicture(Platform::UI::Node& parent, const Views::ViewContext& context,
                                             const std::string& sprite, const Platform::Rect& box);
};

} // namespace Views::Popups
