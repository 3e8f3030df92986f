#pragma once

#include "localization/LocalizationLanguage.h"
#include "localization/LocalizationResourceLocation.h"
#include "localization/TextAsset.h"

#include <string>

namespace Localization
{

// The localization configuration asset, read from the built-in resource "LocalizationConfig".
// Field names are the asset's member names; a member the asset leaves out keeps its default.
struct LocalizationConfig
{
    static constexpr const char* CONFIG_PATH = "LocalizationConfig";

    // Name of a language's text table; {0} is the language's enumerator name.
    std::string localizationPath = "Localization({0})";
    // Kept for the asset's sake; nothing reads it.
    std::string spriteLocalizationPrefix = "_s_l_";
    // Name of the sprite atlas of pictures with words in them.
    std::string spriteAtlasAddress = "LocalizationAtlas";
    // Kept for the asset's sake; sprite addresses are built by SpriteAddress.
    std::string _localizedSpriteAddress = "{0}[{1}]";
    LocalizationResourceLocation resourceLocation = LocalizationResourceLocation::ResourcesFolder;

    // Reads the asset: a JSON object whose members are strings, and resourceLocation a number
    // (0, 1) or an enumerator name. Throws LocalizationError naming the asset otherwise.
    static LocalizationConfig FromJson(const TextAsset& asset);

    // "Localization(Deutsch)" for Deutsch with the default path.
    std::string TextTableName(LocalizationLanguage language) const;

    // "LocalizationAtlas[flag_en]" for the sprite flag_en with the default atlas.
    std::string SpriteAddress(const std::string& spriteName) const;
};

} // namespace Localization
