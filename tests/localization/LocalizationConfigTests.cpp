/*
 * Tests how the localization settings are read from JSON and turned into table names and sprite
 * addresses. Members left out keep their defaults, while a malformed asset raises an error that
 * names its source.
 */
#include "localization/LocalizationConfig.h"
#include "localization/LocalizationError.h"

#include <gtest/gtest.h>

using Localization::LocalizationConfig;
using Localization::LocalizationError;
using Localization::LocalizationLanguage;
using Localization::LocalizationResourceLocation;
using Localization::TextAsset;

namespace
{
// The second field is the source name that the error test looks for in the message.
LocalizationConfig Read(const std::string& text)
{
    return LocalizationConfig::FromJson(TextAsset{"LocalizationConfig", "config.json", text});
}
} // namespace

TEST(LocalizationConfig, TableNamesAreThePathWithTheLanguageName)
{
    // Nothing is read here, so the default "Localization({0})" applies, and {0} becomes the
    // language name.
    const LocalizationConfig config;

    EXPECT_STREQ(LocalizationConfig::CONFIG_PATH, "LocalizationConfig");
    EXPECT_EQ(config.TextTableName(LocalizationLanguage::English), "Localization(English)");
    EXPECT_EQ(config.TextTableName(LocalizationLanguage::French), "Localization(French)");
    EXPECT_EQ(config.TextTableName(LocalizationLanguage::Deutsch), "Localization(Deutsch)");
    EXPECT_EQ(config.TextTableName(LocalizationLanguage::Spain), "Localization(Spain)");
    EXPECT_EQ(config.SpriteAddress("flag_en"), "LocalizationAtlas[flag_en]");
}

TEST(LocalizationConfig, MembersTheAssetLeavesOutKeepTheirDefaults)
{
    // The unknown member "other" is skipped without an error. The location is given by name here
    // and as the number 0 below, with the same result.
    const auto config =
        Read(R"({"spriteAtlasAddress": "Flags", "resourceLocation": "CatalogAssets", "other": 3})");

    EXPECT_EQ(config.spriteAtlasAddress, "Flags");
    EXPECT_EQ(config.resourceLocation, LocalizationResourceLocation::CatalogAssets);
    EXPECT_EQ(config.localizationPath, "Localization({0})");
    EXPECT_EQ(config.spriteLocalizationPrefix, "_s_l_");
    EXPECT_EQ(config._localizedSpriteAddress, "{0}[{1}]");
    EXPECT_EQ(Read(R"({"resourceLocation": 0})").resourceLocation,
              LocalizationResourceLocation::CatalogAssets);
}

TEST(LocalizationConfig, AMalformedAssetIsAClearErrorNamingIt)
{
    // These include an array in place of an object, a member of the wrong type, an unknown
    // location as number and as name, and a placeholder that is not {0} or is not closed.
    for (const char* text :
         {"", "[]", R"({"localizationPath": 5})", R"({"resourceLocation": 2})",
          R"({"resourceLocation": "Cloud"})", R"json({"localizationPath": "Localization({1})"})json",
          R"json({"localizationPath": "Localization({0"})json"})
    {
        try
        {
            Read(text);
            ADD_FAILURE() << "accepted: " << text;
        }
        catch (const LocalizationError& error)
        {
            EXPECT_NE(std::string(error.what()).find("config.json"), std::string::npos) << error.what();
        }
    }
}
