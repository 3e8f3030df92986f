/*
 * Checks that the locale object keeps the language it read when created until Refresh is called. A
 * guard object changes the process-wide LANGUAGE variable for the test and restores it on
 * destruction, even when an assertion ends the test early.
 */
#include "platform/locale/SdlSystemLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace
{
// On Linux SDL reads the user's preferred languages from LANGUAGE first; the test sets it and
// puts back what was there.
class PreferredLanguages
{
public:
    PreferredLanguages()
    {
        if (const char* value = std::getenv("LANGUAGE"))
        {
            // Copied into a string because a later setenv may invalidate what getenv returned. An
            // unset variable leaves the optional empty, which differs from one set to nothing.
            _saved = value;
        }
    }
    ~PreferredLanguages()
    {
        if (_saved)
        {
            setenv("LANGUAGE", _saved->c_str(), 1);
        }
        else
        {
            unsetenv("LANGUAGE");
        }
    }
    // A copy would restore the variable a second time.
    PreferredLanguages(const PreferredLanguages&) = delete;
    PreferredLanguages& operator=(const PreferredLanguages&) = delete;

    void Set(const char* languages) { setenv("LANGUAGE", languages, 1); }

private:
    std::optional<std::string> _saved;
};
} // namespace

TEST(SdlSystemLocale, RefreshTakesTheDevicesNewFirstLanguage)
{
    PreferredLanguages device;
    device.Set("de_DE");
    Platform::SdlSystemLocale locale;
    ASSERT_EQ(locale.LanguageCode(), "de");

    device.Set("fr_FR:en_GB");
    EXPECT_EQ(locale.LanguageCode(), "de") << "read when created, and again only when refreshed";
    locale.Refresh();

    EXPECT_EQ(locale.LanguageCode(), "fr");
}
