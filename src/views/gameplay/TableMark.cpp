/*
 * Builds the badge once, in the constructor: a picture picked by game index above a text that
 * shrinks to fit. Index and name are both read from OBStatic at that moment, so they must be set
 * before the node is made, and a later change of index does not change the picture.
 */
#include "views/gameplay/TableMark.h"

#include "localization/widgets/LocalizedText.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "services/OBStatic.h"

namespace Views::Gameplay
{

namespace Art = Platform::Art::ArtNames;

namespace
{
constexpr Platform::Color MutedText = Platform::Color::Hex(0xA9BDB2);
constexpr float BadgeSize = 52.0f;
constexpr float TextHeight = 36.0f;
} // namespace

TableMark::TableMark(ViewContext& context) : Node("TableMark")
{
    SetSize({Width, Height});
    for (int index = 0; index < Art::TableBadgeCount; ++index)
    {
        // Kept in index order, so the game index is also the position in this list.
        _badgeSprites.push_back(context.Sprites.Find(Art::TableBadge(index)));
    }

    // It opens with the name the table gave itself and follows the language from then on.
    const int gameIndex = Services::OBStatic::GetGameIndex();
    _text = Add<Localization::LocalizedText>("_tableMarkText", context.Localization, context.Timers(),
                                             Services::OBStatic::GetTableMarkKey(gameIndex));
    _text->SetText(Services::OBStatic::GetTableMarkText());
    _text->SetFontSize(24.0f);
    _text->SetWeight(Platform::FontWeight::Bold);
    _text->SetColor(MutedText);
    _text->SetAlignment(Platform::HorizontalAlign::Center);
    _text->SetFit(Platform::TextFit::Shrink);

    _badge = Add<Platform::UI::Picture>("_tableMarkImage");
    // Centred across the width: (420 - 52) / 2 = 184. The picture spans 0 to 52 in height and the
    // text 56 to 92, which leaves a gap of 4.
    _badge->SetRect({(Width - BadgeSize) / 2.0f, 0.0f, BadgeSize, BadgeSize});
    // An index outside the list leaves the picture without a sprite.
    if (gameIndex >= 0 && gameIndex < static_cast<int>(_badgeSprites.size()))
    {
        _badge->SetSprite(_badgeSprites[static_cast<std::size_t>(gameIndex)]);
    }
    _badge->SetPreserveAspect(true);
    _text->SetRect({0.0f, Height - TextHeight, Width, TextHeight});
}

const std::string& TableMark::Text() const
{
    return _text->Text();
}

} // namespace Views::Gameplay
