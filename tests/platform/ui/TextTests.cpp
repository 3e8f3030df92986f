/*
 * Checks text handling in three stages: markup is parsed into runs with a size, tint and weight,
 * text is laid out into lines, and a layout is rendered to a surface. The layout tests load real
 * fonts from the asset folder, so they compare widths with measured ones instead of fixed pixel
 * counts. The last test covers a font folder that does not exist.
 */
#include "platform/graphics/Fonts.h"
#include "platform/graphics/RichText.h"
#include "platform/graphics/TextLayout.h"
#include "platform/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(RichText, TagsSplitTheTextIntoRunsWithTheirLooks)
{
    const auto runs =
        RichText::Parse("Total <b>162</b> <color=#E7B549>points <size=150%>now</size></color>", 32.0f, false);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].Text, "Total ");
    EXPECT_EQ(runs[1].Text, "162");
    EXPECT_TRUE(runs[1].Bold);
    EXPECT_EQ(runs[2].Text, " ");
    EXPECT_EQ(runs[3].Text, "points ");
    EXPECT_EQ(runs[3].Tint, Color::Hex(0xE7B549));
    EXPECT_EQ(runs[4].Text, "now");
    // 150% of the base size 32 is 48. The size tag sits inside the colour tag, so this run keeps
    // the outer tint too.
    EXPECT_FLOAT_EQ(runs[4].Size, 48.0f);
    EXPECT_EQ(runs[4].Tint, Color::Hex(0xE7B549));
}

TEST(RichText, UnknownOrMismatchedTagsStayAsText)
{
    struct Case
    {
        const char* Markup;
        const char* Plain;
    };
    // A rejected opening tag leaves its closing tag in the text as well, as with #GG0000. An
    // accepted one is removed even when nothing closes it: the b tag goes, while the stray closing
    // i stays. Tag names match in capitals too.
    const Case cases[] = {
        {"<b>Belote</b> et rebelote", "Belote et rebelote"},
        {"a <u>b</u>", "a <u>b</u>"},
        {"<b>bold</i>", "bold</i>"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
        {"<size=-3>x</size>", "<size=-3>x</size>"},
        {"5 < 7 > 2", "5 < 7 > 2"},
        {"unclosed <b", "unclosed <b"},
        {"<COLOR=red>R</COLOR>", "R"},
    };
    for (const Case& each : cases)
    {
        EXPECT_EQ(RichText::StripTags(each.Markup), each.Plain) << each.Markup;
    }
}

TEST(RichText, ColoursComeInSeveralForms)
{
    EXPECT_EQ(RichText::ParseColor("#fff"), Color::White());
    EXPECT_EQ(RichText::ParseColor("#C8102E"), Color::Hex(0xC8102E));
    // With eight digits the last two are the alpha: 0x80 is 128, giving 128 / 255.
    EXPECT_EQ(RichText::ParseColor("#00000080"), Color::Hex(0x000000, 128.0f / 255.0f));
    EXPECT_EQ(RichText::ParseColor("red"), Color::Hex(0xFF0000));
    EXPECT_FALSE(RichText::ParseColor("#12345").has_value());
}

TEST(TextLayout, WrappingBreaksAtSpacesAndCutsWordsLongerThanTheBox)
{
    Fonts fonts(UiTest::FontDirectory());
    TextStyle style;
    style.Size = 32.0f;
    style.Wrap = TextWrap::Wrap;
    // The box below is 0.6 of this measured width, so the phrase cannot fit on one line whatever
    // the font's metrics.
    const int oneLine = TextLayout::MeasureLine(fonts, "Belote et rebelote", style, 1.0f);

    // A maximum width of 0 means no limit.
    const TextLayout unwrapped = TextLayout::Build(fonts, "Belote et rebelote", style, 1.0f, 0.0f);
    EXPECT_EQ(unwrapped.LineCount(), 1u);
    const TextLayout wrapped = TextLayout::Build(fonts, "Belote et rebelote", style, 1.0f, oneLine * 0.6f);
    EXPECT_EQ(wrapped.LineCount(), 2u);
    EXPECT_LE(wrapped.Width(), static_cast<int>(oneLine * 0.6f));

    // A single word with no space to break at has to be cut inside the word to stay within 100
    // pixels.
    const TextLayout cut = TextLayout::Build(fonts, "Anticonstitutionnellement", style, 1.0f, 100.0f);
    EXPECT_GT(cut.LineCount(), 2u);
    EXPECT_LE(cut.Width(), 100);

    const TextLayout lines = TextLayout::Build(fonts, "One\n\nThree", style, 1.0f, 0.0f);
    // The empty line between the two newlines counts as a line.
    EXPECT_EQ(lines.LineCount(), 3u);
    EXPECT_TRUE(TextLayout::Build(fonts, "", style, 1.0f, 0.0f).IsEmpty());
}

TEST(TextLayout, RendersAtThePixelScaleItIsGiven)
{
    Fonts fonts(UiTest::FontDirectory());
    TextStyle style;
    style.Size = 24.0f;
    const TextLayout small = TextLayout::Build(fonts, "Sans-Atout ♠♥♦♣", style, 1.0f, 0.0f);
    const TextLayout large = TextLayout::Build(fonts, "Sans-Atout ♠♥♦♣", style, 2.0f, 0.0f);
    // Glyph widths need not double exactly at twice the scale, so a tenth of the small width is
    // allowed as slack.
    EXPECT_NEAR(large.Width(), small.Width() * 2, small.Width() * 0.1);
    SurfacePtr surface = large.Render();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, large.Width());
}

TEST(Fonts, AMissingFontFolderIsAClearError)
{
    try
    {
        Fonts fonts("/nonexistent/fonts");
        FAIL() << "expected an error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("DejaVuSans.ttf"), std::string::npos);
    }
}
