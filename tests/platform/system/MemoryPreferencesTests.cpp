/*
 * Checks the preference calls on a store that is built without a folder. A value is kept together
 * with its kind, and asking for another kind gives the caller's default as if the key were absent.
 */
#include "platform/system/MemoryPreferences.h"

#include <gtest/gtest.h>

using Platform::MemoryPreferences;

TEST(MemoryPreferences, AbsentKeysGiveTheirDefaults)
{
    MemoryPreferences preferences;
    EXPECT_FALSE(preferences.HasKey("game-count"));
    EXPECT_EQ(preferences.GetInt("game-count", 3), 3);
    EXPECT_EQ(preferences.GetString("player-service-username"), "");
    EXPECT_DOUBLE_EQ(preferences.GetFloat("MusicVolume", 0.35), 0.35);
}

TEST(MemoryPreferences, ValuesAreKeptByKindAndAnotherKindReadsAsDefault)
{
    MemoryPreferences preferences;
    preferences.SetInt("won-count", 2);
    preferences.SetString("language", "fr");
    // Zero is stored here and read with a default of 1.0, so a stored zero cannot be mistaken for
    // an absent value.
    preferences.SetFloat("SfxSoundVolume", 0.0);

    EXPECT_EQ(preferences.GetInt("won-count"), 2);
    EXPECT_EQ(preferences.GetString("language"), "fr");
    EXPECT_DOUBLE_EQ(preferences.GetFloat("SfxSoundVolume", 1.0), 0.0);
    EXPECT_EQ(preferences.GetString("won-count", "none"), "none");
}

TEST(MemoryPreferences, DeletingAKeyRemovesItAndOverwritingReplacesTheKind)
{
    MemoryPreferences preferences;
    preferences.SetInt("avatar-key", 5);
    preferences.SetString("avatar-key", "five");
    EXPECT_EQ(preferences.GetInt("avatar-key", -1), -1);

    preferences.DeleteKey("avatar-key");
    EXPECT_FALSE(preferences.HasKey("avatar-key"));
}
