/*
 * Pins down how texts and numbered parameters combine. Compose gives no text while a placeholder
 * still lacks its parameters, whereas Format throws when the two do not fit.
 */
#include "localization/LocalizedTextFormat.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Localization::LocalizedTextFormat;
using Localization::LocalizedTextParameter;

TEST(LocalizedTextFormat, ATextWithAPlaceholderIsLeftAloneUntilItHasParameters)
{
    const std::string text = "Up to {0} characters";

    EXPECT_EQ(LocalizedTextFormat::Compose(text, {}), std::nullopt);
    EXPECT_EQ(LocalizedTextFormat::Compose(text, {5}), "Up to 5 characters");
}

TEST(LocalizedTextFormat, ATextWithoutBracesShowsAsItIsWhateverTheParameters)
{
    EXPECT_EQ(LocalizedTextFormat::Compose("Last trick", {}), "Last trick");
    EXPECT_EQ(LocalizedTextFormat::Compose("Last trick", {7, "x"}), "Last trick");
}

TEST(LocalizedTextFormat, ParametersOfEveryKindTakeTheirPlacesByNumber)
{
    const std::vector<LocalizedTextParameter> parameters{std::string("Anna"), 1001, 2.5, std::size_t{3},
                                                         "Bruno"};

    // Numbers index the list from 0 and may come in any order or repeat: {1} gives 1001, and {0}
    // gives Anna at both of its places.
    EXPECT_EQ(LocalizedTextFormat::Format("{1} {0} {2} {3} {4} {0}", parameters),
              "1001 Anna 2.5 3 Bruno Anna");
    EXPECT_EQ(LocalizedTextFormat::Format("{{literal}} {0}", {9}), "{literal} 9");
}

TEST(LocalizedTextFormat, PlaceholdersThatDoNotFitTheParametersAreAClearError)
{
    // With one parameter only {0} is valid. The four texts ask for a second one, leave a brace
    // open, close one too many, and use a name for a number; the error has to quote the text.
    for (const std::string text : {"{1}", "{0", "{0}}", "{x}"})
    {
        try
        {
            LocalizedTextFormat::Format(text, {5});
            ADD_FAILURE() << text << " was formatted";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_NE(std::string(error.what()).find("\"" + text + "\""), std::string::npos) << error.what();
        }
    }
}
