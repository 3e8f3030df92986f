#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Localization
{

// The address of one sprite of an atlas, written "Atlas[sprite]" ("LocalizationAtlas[flag_en]").
struct AtlasSpriteAddress
{
    std::string AtlasName;
    std::string SpriteName;

    // Splits an address at [ and ]: the piece before [ names the atlas, the piece between the
    // brackets the sprite. None when the address does not have that form (no brackets, an empty
    // piece, text after ], or a second bracket).
    static std::optional<AtlasSpriteAddress> Parse(std::string_view address);

    std::string ToString() const;

    bool operator==(const AtlasSpriteAddress&) const = default;
};

} // namespace Localization
