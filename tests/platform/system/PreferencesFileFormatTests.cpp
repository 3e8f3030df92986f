/*
 * Checks that preferences survive the trip into JSON text and back, and that unusable text is
 * refused with a telling reason. A value is a variant of integer, real or string, and its kind is
 * carried by the written form alone, so tests look at the kind as well as the value. Bad texts run
 * as a table of named cases, each matched against part of its error message.
 */
#include "platform/system/PreferencesFileFormat.h"

#include "platform/system/TestFolder.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using Platform::PreferenceMap;
using Platform::PreferencesFileError;
using Platform::PreferencesFileFormat;

TEST(PreferencesFileFormat, EveryKindComesBackWithItsKindAndValue)
{
    // -2147483647 - 1 spells the smallest 32-bit int, because 2147483648 does not fit an int and
    // negating it would give a wider type. 4.9e-324 is the smallest positive double, which
    // careless rounding would turn into zero.
    const PreferenceMap values{
        {"game-count", 3},
        {"won-count", -2147483647 - 1},
        {"MusicVolume", 1.0},
        {"SfxSoundVolume", 0.1},
        {"tiny", 4.9e-324},
        {"negative-zero", -0.0},
        {"player-service-username", std::string("Zoé \"Z\" \\ 🂡")},
        {"count-as-text", std::string("3")},
        {"", std::string("an empty key is a key")},
        {"last-session-progress", std::string(R"({"bids":[{"Player":1,"Type":4}],"deck":null})")},
    };

    const auto text = PreferencesFileFormat::Write(values);
    const auto read = PreferencesFileFormat::Read(text);

    EXPECT_EQ(read, values) << text;
    EXPECT_TRUE(std::holds_alternative<double>(read.at("MusicVolume"))) << "1.0 stays a real";
    EXPECT_TRUE(std::holds_alternative<std::string>(read.at("count-as-text")));
    // -0.0 == 0.0 holds, so comparing the maps cannot notice a lost sign; the sign bit can.
    EXPECT_TRUE(std::signbit(std::get<double>(read.at("negative-zero"))));
}

TEST(PreferencesFileFormat, TheKindFollowsTheWrittenForm)
{
    // A fraction or an exponent makes a number real even when its value is whole, so 2e0 is read
    // as 2.0 and not as 2.
    const auto read =
        PreferencesFileFormat::Read(R"({"a": 2, "b": 2.0, "c": 2e0, "d": "2", "e": 2147483647})");

    EXPECT_EQ(read.at("a"), Platform::PreferenceValue(2));
    EXPECT_EQ(read.at("b"), Platform::PreferenceValue(2.0));
    EXPECT_EQ(read.at("c"), Platform::PreferenceValue(2.0));
    EXPECT_EQ(read.at("d"), Platform::PreferenceValue(std::string("2")));
    EXPECT_EQ(read.at("e"), Platform::PreferenceValue(2147483647));
}

TEST(PreferencesFileFormat, AnEmptyObjectIsAnEmptyStoreAndALaterDuplicateWins)
{
    EXPECT_TRUE(PreferencesFileFormat::Read(" {} ").empty());
    EXPECT_EQ(PreferencesFileFormat::Read(R"({"k": 1, "k": "two"})").at("k"),
              Platform::PreferenceValue(std::string("two")));
}

struct UnreadableText
{
    const char* what;
    std::string text;
    // A piece of the expected message; matching only a part leaves the rest of the wording free to
    // change.
    const char* reasonPart;
};
void PrintTo(const UnreadableText& c, std::ostream* out)
{
    *out << c.what;
}

class PreferencesFileFormatRejects : public ::testing::TestWithParam<UnreadableText>
{
};

TEST_P(PreferencesFileFormatRejects, TextThatIsNotAFlatObjectOfPreferences)
{
    const auto& c = GetParam();
    try
    {
        PreferencesFileFormat::Read(c.text);
        // Reached only when Read returns normally; an exception of another type is not caught here
        // and fails the test by itself.
        FAIL() << c.what << " was accepted";
    }
    catch (const PreferencesFileError& error)
    {
        EXPECT_NE(std::string(error.what()).find(c.reasonPart), std::string::npos) << error.what();
    }
}

// The integer cases lie one step outside -2147483648 and 2147483647. The last case opens 100000
// arrays and closes none, yet expects the array reason, so the outermost bracket must be judged
// before the missing end is.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesFileFormatRejects,
    ::testing::Values(UnreadableText{"empty text", "", "not valid JSON"},
                      UnreadableText{"a cut-off object", R"({"game-count": 3, "won)", "not valid JSON"},
                      UnreadableText{"trailing text", R"({"a": 1} x)", "not valid JSON"},
                      UnreadableText{"an array", "[1, 2]", "an array instead of an object"},
                      UnreadableText{"a bare number", "42", "a single value"},
                      UnreadableText{"null", "null", "null instead of an object"},
                      UnreadableText{"a nested object", R"({"a": {"b": 1}})", "\"a\" holds an object"},
                      UnreadableText{"an array value", R"({"bots": [1, 2, 3]})", "\"bots\" holds an array"},
                      UnreadableText{"a boolean value", R"({"a": true})", "\"a\" holds a boolean"},
                      UnreadableText{"a null value", R"({"a": null})", "\"a\" holds null"},
                      UnreadableText{"a too large integer", R"({"a": 2147483648})", "32-bit range"},
                      UnreadableText{"a too small integer", R"({"a": -2147483649})", "32-bit range"},
                      UnreadableText{"an infinite real", R"({"a": 1e999})", "number overflow"},
                      UnreadableText{"invalid UTF-8", "{\"a\": \"\xff\xfe\"}", "not valid JSON"},
                      UnreadableText{"a deep nest", std::string(100000, '['), "an array"}),
    TestSupport::NamedBy([](const UnreadableText& c) { return c.what; }));

TEST(PreferencesFileFormat, ARealWithNoFiniteValueCannotBeWritten)
{
    const PreferenceMap values{{"MusicVolume", std::numeric_limits<double>::quiet_NaN()}};

    EXPECT_THROW(PreferencesFileFormat::Write(values), PreferencesFileError);
}

TEST(PreferencesFileFormat, InvalidUtf8InATextIsWrittenAsAReplacementCharacter)
{
    // The literal is split because a hex escape takes in every hex digit that follows, B included.
    // The lone byte 0xFF comes back as EF BF BD, the UTF-8 form of U+FFFD.
    const PreferenceMap values{{"name", std::string("A\xff"
                                                    "B")}};

    const auto read = PreferencesFileFormat::Read(PreferencesFileFormat::Write(values));

    EXPECT_EQ(std::get<std::string>(read.at("name")), "A\xEF\xBF\xBD"
                                                      "B");
}
