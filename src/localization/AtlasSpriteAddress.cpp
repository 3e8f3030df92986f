/*
 * Converts a sprite address between its single-string form and its atlas and sprite names,
 * refusing malformed text with an empty optional instead of an exception.
 */
#include "localization/AtlasSpriteAddress.h"

namespace Localization
{

std::optional<AtlasSpriteAddress> AtlasSpriteAddress::Parse(std::string_view address)
{
    const auto open = address.find('[');
    if (open == std::string_view::npos || open == 0 || address.empty() || address.back() != ']')
    {
        return std::nullopt;
    }
    const auto atlas = address.substr(0, open);
    // The 2 discounts both brackets: "LocalizationAtlas[flag_en]" has 26 characters with [ at 17,
    // leaving 26 - 17 - 2 = 7 for "flag_en".
    const auto sprite = address.substr(open + 1, address.size() - open - 2);
    if (sprite.empty() || sprite.find_first_of("[]") != std::string_view::npos ||
        atlas.find(']') != std::string_view::npos)
    {
        return std::nullopt;
    }
    return AtlasSpriteAddress{std::string(atlas), std::string(sprite)};
}

std::string AtlasSpriteAddress::ToString() const
{
    return AtlasName + "[" + SpriteName + "]";
}

} // namespace Localization
