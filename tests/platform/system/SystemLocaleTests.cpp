/*
 * Checks how a locale tag is cut down to a lower-case language code, directly and through a fixed
 * locale.
 */
#include "platform/system/FixedSystemLocale.h"
#include "platform/system/LanguageTag.h"

#include <gtest/gtest.h>

#include <string>

using Platform::FixedSystemLocale;
using Platform::LanguageTag;

TEST(LanguageTag, ThePrimaryLanguageIsTheLeadingLettersInLowerCase)
{
    // "C" and "POSIX" begin with letters but name no language, so they give an empty code, as does
    // a tag without leading letters.
    const std::pair<std::string, std::string> cases[] = {
        {"fr", "fr"},      {"fr_FR.UTF-8", "fr"}, {"de-DE", "de"}, {"ES", "es"},
        {"ast_ES", "ast"}, {"en_US@euro", "en"},  {"C", ""},       {"POSIX", ""},
        {"", ""},          {"_FR", ""},
    };
    for (const auto& [tag, language] : cases)
    {
        EXPECT_EQ(LanguageTag::PrimaryLanguage(tag), language) << "tag \"" << tag << "\"";
    }
}

TEST(FixedSystemLocale, ReportsTheLanguageOfItsTag)
{
    EXPECT_EQ(FixedSystemLocale("de_DE").LanguageCode(), "de");
    EXPECT_EQ(FixedSystemLocale().LanguageCode(), "");
}
