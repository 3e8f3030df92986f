/*
 * Pins the form Atlas[Sprite]: a text parses into two names that print back unchanged, or gives no
 * value.
 */
#include "localization/AtlasSpriteAddress.h"

#include <gtest/gtest.h>

using Localization::AtlasSpriteAddress;

TEST(AtlasSpriteAddress, SplitsAtTheBracketsIntoAtlasAndSprite)
{
    const auto address = AtlasSpriteAddress::Parse("LocalizationAtlas[flag_en]");

    ASSERT_TRUE(address.has_value());
    EXPECT_EQ(address->AtlasName, "LocalizationAtlas");
    EXPECT_EQ(address->SpriteName, "flag_en");
    EXPECT_EQ(address->ToString(), "LocalizationAtlas[flag_en]");
}

TEST(AtlasSpriteAddress, RejectsWhatIsNotAtlasAndSpriteInBrackets)
{
    // Among these are an empty name on either side, a missing closing bracket, text after it, and
    // brackets inside a name.
    for (const char* text : {"", "flag_en", "[flag_en]", "LocalizationAtlas[]", "LocalizationAtlas[flag_en",
                             "LocalizationAtlas[flag_en]x", "Atlas[a[b]]", "Atlas]x[y]", "Atlas[a]b]"})
    {
        EXPECT_EQ(AtlasSpriteAddress::Parse(text), std::nullopt) << text;
    }
}
