/*
 * Drives the whole application through a device language change, once with no stored choice and
 * once with one, and checks which language the scene ends up using.
 */
#include "app/AppTestSupport.h"

#include "localization/LocalizationController.h"
#include "localization/LocalizationLanguage.h"
#include "services/PlayerService.h"

#include <SDL.h>

#include <gtest/gtest.h>

using Localization::LocalizationLanguage;

namespace
{
// The device tells the game that its languages have changed, as SDL does.
void AnnounceLocaleChange(AppTest::AppHarness& harness)
{
    SDL_Event event{};
    event.type = SDL_LOCALECHANGED;
    // SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it. A
    // failure here ends this helper, not the calling test.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    harness.Step(AppTest::AppHarness::FrameSeconds);
}
} // namespace

TEST(DeviceLanguage, AUserWhoNeverChoseALanguageFollowsTheDeviceAtOnce)
{
    AppTest::AppHarness harness;
    harness.Step(6.4);
    ASSERT_EQ(harness.Scene().Localization().Language().Value(), LocalizationLanguage::English);

    // The event carries no language, so the new locale must be in place before it is announced.
    harness.locale.Set("fr_FR");
    AnnounceLocaleChange(harness);

    EXPECT_EQ(harness.Scene().Localization().Language().Value(), LocalizationLanguage::French);
    EXPECT_FALSE(harness.preferences.HasKey(Services::PlayerService::LanguageKey))
        << "the device's language is followed, not stored as a choice";
}

TEST(DeviceLanguage, ALanguageChosenInTheGameStaysWhenTheDeviceChanges)
{
    AppTest::AppHarness harness;
    // Stored before the reload, so that the rebuilt scene starts with 2, which the check below
    // expects as Deutsch.
    harness.preferences.SetInt(Services::PlayerService::LanguageKey, 2);
    harness.App().ReloadScene();
    harness.Step(6.4);
    ASSERT_EQ(harness.Scene().Localization().Language().Value(), LocalizationLanguage::Deutsch);

    harness.locale.Set("es_ES");
    AnnounceLocaleChange(harness);

    EXPECT_EQ(harness.Scene().Localization().Language().Value(), LocalizationLanguage::Deutsch);
}
