/*
 * Feeds JSON texts straight to LocalizationTable::Parse, without touching the disk, and checks
 * both the tables it builds and the errors it throws. Accepted input is one object whose members
 * are strings. A rejected text must raise a LocalizationError that names the source file as well
 * as the fault, so that a broken table can be found from the message alone.
 */
#include "localization/LocalizationError.h"
#include "localization/LocalizationTable.h"

#include <gtest/gtest.h>

#include <string>

using Localization::LocalizationError;
using Localization::LocalizationTable;
using Localization::TextAsset;

namespace
{
TextAsset Asset(std::string text)
{
    // The first string becomes the table's name and the second is its source, whose file name the
    // rejection test looks for in the messages.
    return TextAsset{"Localization(French)", "/assets/localization/Localization(French).json",
                     std::move(text)};
}
} // namespace

TEST(LocalizationTable, ReadsAnObjectOfStringsWithPlaceholdersAndAccents)
{
    const auto table = LocalizationTable::Parse(Asset(
        R"({"card-types-hearts": "Cœur", "nickname-length-hint": "{0} caractères", "final-score-lose-they ": "Ils ont perdu"})"));

    EXPECT_EQ(table.Size(), 3u);
    EXPECT_EQ(*table.Find("card-types-hearts"), "Cœur");
    EXPECT_EQ(*table.Find("nickname-length-hint"), "{0} caractères");
    // The trailing blank belongs to the key: lookups match exactly, so the same key without it is
    // not found.
    EXPECT_TRUE(table.Contains("final-score-lose-they "));
    EXPECT_FALSE(table.Contains("final-score-lose-they"));
    EXPECT_EQ(table.Find("missing"), nullptr);
    EXPECT_EQ(table.Name(), "Localization(French)");
}

TEST(LocalizationTable, AnEmptyObjectIsAnEmptyTable)
{
    EXPECT_TRUE(LocalizationTable::Parse(Asset(" { } \n")).IsEmpty());
}

TEST(LocalizationTable, AnythingButAnObjectOfStringsIsRejectedNamingTheFileAndTheFault)
{
    struct Case
    {
        const char* text;
        const char* fault;
    };
    // The faults are fragments to be found within the message. The groups are broken JSON, a wrong
    // top-level type, a wrong member type, a repeated key, text after the object, and a byte that
    // cannot occur in UTF-8.
    const Case cases[] = {
        {"", "invalid JSON"},
        {"{\"a\": \"b\"", "invalid JSON"},
        {"[\"a\"]", "the table is an array"},
        {"\"text\"", "the table is a string"},
        {"12", "the table is a number"},
        {"{\"a\": 1}", "key \"a\": member holds a number"},
        {"{\"a\": null}", "key \"a\": member holds null"},
        {"{\"a\": true}", "key \"a\": member holds a boolean"},
        {"{\"a\": {\"b\": \"c\"}}", "key \"a\": member holds an object"},
        {"{\"a\": [\"b\"]}", "key \"a\": member holds an array"},
        {"{\"a\": \"b\", \"a\": \"c\"}", "key \"a\": the key is given twice"},
        {"{\"a\": \"b\"} {\"c\": \"d\"}", "invalid JSON"},
        {"{\"a\": \"\xff\"}", "invalid JSON"},
    };
    for (const auto& [text, fault] : cases)
    {
        try
        {
            LocalizationTable::Parse(Asset(text));
            // Reached only when Parse returns normally, so an accepted bad text fails the test
            // without stopping the remaining cases.
            ADD_FAILURE() << "accepted: " << text;
        }
        catch (const LocalizationError& error)
        {
            const std::string message = error.what();
            EXPECT_NE(message.find("Localization(French).json"), std::string::npos) << message;
            EXPECT_NE(message.find(fault), std::string::npos) << text << " gave: " << message;
        }
    }
}
