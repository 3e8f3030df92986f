/*
 * Turns the JSON text of the configuration asset into a LocalizationConfig and derives table names
 * and sprite addresses from it. Reading starts from a default-constructed configuration and
 * overwrites just the members present, so a partial asset is enough. Problems in the asset surface
 * as LocalizationError carrying the asset's description, and the table name pattern is tried out
 * before the configuration is returned.
 */
#include "localization/LocalizationConfig.h"

#include "localization/AtlasSpriteAddress.h"
#include "localization/LocalizationError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Localization
{

namespace
{

// Overwrites field only when the member exists and is a string. An absent member leaves the
// default already in field, while a present one of another type, null included, throws.
void ReadString(const nlohmann::json& object, const char* member, std::string& field, const TextAsset& asset)
{
    const auto found = object.find(member);
    if (found == object.end())
    {
        return;
    }
    if (!found->is_string())
    {
        throw LocalizationError(fmt::format("Localization configuration {}: member \"{}\" must be a string",
                                            asset.Describe(), member));
    }
    field = found->get<std::string>();
}

LocalizationResourceLocation ReadLocation(const nlohmann::json& value, const TextAsset& asset)
{
    if (value.is_number_integer())
    {
        const auto number = value.get<long long>();
        // The range is checked before the cast, so 2 or -1 reaches the throw below instead of
        // becoming an enumerator that does not exist. A number written as 1.0 is not an integer to
        // the JSON library and ends there too.
        if (number == 0 || number == 1)
        {
            return static_cast<LocalizationResourceLocation>(number);
        }
    }
    else if (value.is_string())
    {
        const auto name = value.get<std::string>();
        if (name == "CatalogAssets")
        {
            return LocalizationResourceLocation::CatalogAssets;
        }
        if (name == "ResourcesFolder")
        {
            return LocalizationResourceLocation::ResourcesFolder;
        }
    }
    throw LocalizationError(fmt::format("Localization configuration {}: resourceLocation must be 0 "
                                        "(CatalogAssets) or 1 (ResourcesFolder), not {}",
                                        asset.Describe(), value.dump()));
}

} // namespace

LocalizationConfig LocalizationConfig::FromJson(const TextAsset& asset)
{
    // With exceptions switched off, malformed text yields a discarded value, so bad syntax and a
    // non-object root such as an array share one error.
    const auto json = nlohmann::json::parse(asset.Text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
    {
        throw LocalizationError(
            fmt::format("Localization configuration {} is not a JSON object", asset.Describe()));
    }
    LocalizationConfig config;
    ReadString(json, "localizationPath", config.localizationPath, asset);
    ReadString(json, "spriteLocalizationPrefix", config.spriteLocalizationPrefix, asset);
    ReadString(json, "spriteAtlasAddress", config.spriteAtlasAddress, asset);
    ReadString(json, "_localizedSpriteAddress", config._localizedSpriteAddress, asset);
    if (const auto location = json.find("resourceLocation"); location != json.end())
    {
        config.resourceLocation = ReadLocation(*location, asset);
    }
    // A table name that cannot be formatted would only fail at the first language change.
    try
    {
        // The name itself is thrown away; only the formatting matters. A pattern such as
        // "Table({1})" fails here, because a single argument is supplied.
        config.TextTableName(LocalizationLanguage::English);
    }
    catch (const LocalizationError& error)
    {
        throw LocalizationError(
            fmt::format("Localization configuration {}: {}", asset.Describe(), error.what()));
    }
    return config;
}

std::string LocalizationConfig::TextTableName(LocalizationLanguage language) const
{
    try
    {
        // The pattern is known only at run time, hence fmt::runtime, and errors in it arrive as
        // format_error. A pattern without a placeholder is accepted and gives the same table name
        // for every language.
        return fmt::format(fmt::runtime(localizationPath), LocalizationLanguageName(language));
    }
    catch (const fmt::format_error& error)
    {
        throw LocalizationError(fmt::format("localizationPath \"{}\" is not a valid table name pattern ({})",
                                            localizationPath, error.what()));
    }
}

std::string LocalizationConfig::SpriteAddress(const std::string& spriteName) const
{
    return AtlasSpriteAddress{spriteAtlasAddress, spriteName}.ToString();
}

} // namespace Localization
