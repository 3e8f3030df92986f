/*
 * Checks the shipped translation files against the code that uses them. ShippedTables parses the
 * tables once and shares them between the tests, while CatalogueKeys takes the known keys from the
 * text of LocalizationKeys.h. On these rest the comparisons of keys, placeholders, page sizes and
 * game figures across languages. The helpers measure texts in code points, because bytes would
 * overcount accented letters. Failures name the key or the language, so a faulty entry can be
 * traced to its table.
 */
#include "LocalizationTestSupport.h"

#include "localization/LocalizationConfig.h"
#include "localization/LocalizationKeys.h"
#include "localization/LocalizationLanguage.h"
#include "localization/LocalizationTable.h"
#include "localization/LocalizedTextFormat.h"
#include "localization/ResourceFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace Localization;
using LocalizationTests::ShippedLocalizationFolder;

namespace
{

// The four shipped tables, read once.
const std::map<LocalizationLanguage, LocalizationTable>& ShippedTables()
{
    // Built on the first call and kept for the rest of the run. A missing or malformed table
    // throws here, inside whichever test asks first, and since the static is then not initialised
    // the next caller tries again.
    static const auto tables = []
    {
        std::map<LocalizationLanguage, LocalizationTable> read;
        const ResourceFolder folder(ShippedLocalizationFolder(), ".json");
        const LocalizationConfig config;
        for (const auto language : AllLocalizationLanguages)
        {
            read.emplace(language, LocalizationTable::Parse(folder.ReadText(config.TextTableName(language))));
        }
        return read;
    }();
    return tables;
}

// Every string literal of the key catalogue, comments left out.
std::set<std::string> CatalogueKeys()
{
    // The header is read as text because its constants cannot be listed at run time. If it cannot
    // be opened the set stays empty, which the size check in the catalogue test catches.
    std::ifstream header(std::filesystem::path(BELOTE_SOURCE_DIR) / "src" / "localization" /
                         "LocalizationKeys.h");
    std::set<std::string> keys;
    std::string line;
    while (std::getline(header, line))
    {
        // Without a comment find gives npos and substr keeps the whole line. The cut is made at
        // the first two slashes, even inside a literal, so a key must not contain them.
        line = line.substr(0, line.find("//"));
        for (auto open = line.find('"'); open != std::string::npos; open = line.find('"', open))
        {
            const auto close = line.find('"', open + 1);
            // In a line such as X = "ab"; the quotes are at 4 and 7, so two characters from 5 on
            // are taken: ab. The search goes on at 8, past the closing quote, so that it is not
            // mistaken for an opening one.
            keys.insert(line.substr(open + 1, close - open - 1));
            open = close + 1;
        }
    }
    return keys;
}

// Collects the distinct numbers in braces, so order and repetition do not matter: "{1} of {0},
// {1}" gives 0 and 1, while "{x}" and "{}" give nothing.
std::set<int> Placeholders(const std::string& text)
{
    std::set<int> numbers;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
    {
        const auto close = text.find('}', open);
        // An opening brace without a closing one yields an empty string, which the next check
        // skips.
        const auto inside = text.substr(open + 1, close == std::string::npos ? 0 : close - open - 1);
        // The check for digits also protects stoi, which throws on text that does not start with a
        // number.
        if (!inside.empty() && inside.find_first_not_of("0123456789") == std::string::npos)
        {
            numbers.insert(std::stoi(inside));
        }
    }
    return numbers;
}

std::size_t CodePoints(const std::string& text)
{
    std::size_t count = 0;
    for (const unsigned char byte : text)
    {
        // Continuation bytes in UTF-8 have the form 10xxxxxx and are skipped, so one byte is
        // counted per character. "Cœur" is five bytes but gives 4, as the second byte of œ is left
        // out.
        count += (byte & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// Lines a text takes when wrapped at spaces to the given width (line breaks start new lines).
std::size_t WrappedLines(const std::string& text, std::size_t width)
{
    std::size_t lines = 0;
    std::istringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph))
    {
        std::istringstream words(paragraph);
        std::string word;
        std::size_t current = 0;
        // Counted before the words are read, so a blank line between paragraphs takes up a line
        // too. An empty text has no paragraph and gives 0.
        ++lines;
        while (words >> word)
        {
            const auto length = CodePoints(word);
            // The 1 is the blank between words: at width 10, "hello world" needs 5 + 1 + 5 = 11
            // and wraps, while "hello you" needs 9 and fits. A word wider than the line is not
            // split, and when it comes first it adds no extra line, because current is still 0.
            if (current > 0 && current + 1 + length > width)
            {
                ++lines;
                current = length;
            }
            else
            {
                current += (current > 0 ? 1 : 0) + length;
            }
        }
    }
    return lines;
}

std::string LanguageName(LocalizationLanguage language)
{
    return std::string(LocalizationLanguageName(language));
}

} // namespace

TEST(ShippedTables, TheFourTablesHaveExactlyTheSameKeys)
{
    const auto& english = ShippedTables().at(LocalizationLanguage::English);
    for (const auto& [language, table] : ShippedTables())
    {
        EXPECT_EQ(table.Keys(), english.Keys()) << LanguageName(language);
    }
}

TEST(ShippedTables, EveryKeyOfTheCatalogueIsInTheTablesAndNothingElse)
{
    const auto catalogue = CatalogueKeys();
    // Stops here if the header was not read properly; with an empty catalogue the first loop below
    // would pass without checking anything.
    ASSERT_GT(catalogue.size(), 100u);
    for (const auto& [language, table] : ShippedTables())
    {
        for (const auto& key : catalogue)
        {
            EXPECT_TRUE(table.Contains(key)) << "\"" << key << "\" missing from " << LanguageName(language);
        }
        for (const auto& key : table.Keys())
        {
            EXPECT_TRUE(catalogue.contains(key)) << "\"" << key << "\" of " << LanguageName(language)
                                                 << " has no constant in LocalizationKeys.h";
        }
    }
}

TEST(ShippedTables, HoldTheKeysTheCodeAsksForByName)
{
    // Written out as literals and not taken from Keys, so renaming a key in both the header and
    // the tables still fails here. One of them ends in a blank, which is part of the key.
    for (const char* key : {"sequence-of",
                            "game-structure-micro-table",
                            "game-structure-classic-table",
                            "game-structure-professional-table",
                            "final-score-won-you",
                            "final-score-lose-you",
                            "final-score-won-they",
                            "final-score-lose-they ",
                            "at-table-pass",
                            "card-types-clubs",
                            "card-types-diamonds",
                            "card-types-hearts",
                            "card-types-spades",
                            "Belot",
                            "SequenceOf3",
                            "SequenceOf4",
                            "SequenceOf5",
                            "SequenceOf6",
                            "SequenceOf7",
                            "SequenceOf8",
                            "FourOfAKind",
                            "FourNines",
                            "FourJacks"})
    {
        for (const auto& [language, table] : ShippedTables())
        {
            EXPECT_TRUE(table.Contains(key)) << "\"" << key << "\" missing from " << LanguageName(language);
        }
    }
    EXPECT_STREQ(Keys::FinalScoreLoseThey, "final-score-lose-they ");
}

TEST(ShippedTables, EveryTextIsWrittenWithoutStrayBlanks)
{
    for (const auto& [language, table] : ShippedTables())
    {
        for (const auto& key : table.Keys())
        {
            // The key comes from this same table, so Find does not return null.
            const auto& text = *table.Find(key);
            // An ASSERT because front() and back() below are undefined on an empty string.
            ASSERT_FALSE(text.empty()) << key << " in " << LanguageName(language);
            // The casts matter for accented letters: their bytes can be negative as plain char,
            // and isspace is undefined for such values.
            EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.front())) ||
                         std::isspace(static_cast<unsigned char>(text.back())))
                << key << " in " << LanguageName(language) << " starts or ends with a blank";
            EXPECT_EQ(text.find("  "), std::string::npos) << key << " in " << LanguageName(language);
        }
    }
}

TEST(ShippedTables, PlaceholdersAreTheSameInEveryLanguageAndFormat)
{
    const auto& english = ShippedTables().at(LocalizationLanguage::English);
    std::size_t withPlaceholders = 0;
    for (const auto& key : english.Keys())
    {
        const auto expected = Placeholders(*english.Find(key));
        // Counts the English texts with placeholders, so that the final check notices if
        // Placeholders stops finding them and the comparisons become empty.
        withPlaceholders += expected.empty() ? 0 : 1;
        for (const auto& [language, table] : ShippedTables())
        {
            if (!table.Contains(key))
            {
                continue; // reported by the test of the keys
            }
            const auto& text = *table.Find(key);
            // Compared as sets, so a translation may reorder or repeat placeholders but may not
            // drop or add one.
            EXPECT_EQ(Placeholders(text), expected) << key << " in " << LanguageName(language);
            EXPECT_EQ(LocalizedTextFormat::NeedsParameters(text), !expected.empty())
                << key << " in " << LanguageName(language) << " holds a brace that is no placeholder";
            if (!expected.empty())
            {
                // The set is sorted, so rbegin is the highest number, and one more than that is
                // the count needed: for 0 and 2 the list holds three sevens. Sizing it by the
                // number of placeholders would leave {2} without a value.
                const std::vector<LocalizedTextParameter> parameters(*expected.rbegin() + 1,
                                                                     LocalizedTextParameter(7));
                EXPECT_NO_THROW(LocalizedTextFormat::Format(text, parameters))
                    << key << " in " << LanguageName(language);
            }
        }
    }
    EXPECT_GE(withPlaceholders, 2u);
}

TEST(ShippedTables, TheRulesPopupHasItsPagesAndEachFitsAPage)
{
    // The page counts are checked while compiling, so a list outside these limits stops the build
    // of the tests.
    static_assert(Keys::RulesPages.size() >= 6 && Keys::RulesPages.size() <= 8);
    static_assert(Keys::DeclarationsPages.size() >= 4 && Keys::DeclarationsPages.size() <= 5);
    std::vector<Keys::RulesPageKeys> pages(Keys::RulesPages.begin(), Keys::RulesPages.end());
    pages.insert(pages.end(), Keys::DeclarationsPages.begin(), Keys::DeclarationsPages.end());
    for (const auto& [language, table] : ShippedTables())
    {
        for (const auto& page : pages)
        {
            // A missing key ends the test here, as the lines below dereference what Find returns.
            ASSERT_TRUE(table.Contains(page.Title) && table.Contains(page.Text)) << page.Title;
            // A page shows about 12 lines of 60 characters of body text; titles stay on one line.
            EXPECT_LE(WrappedLines(*table.Find(page.Text), 60), 12u)
                << page.Text << " in " << LanguageName(language);
            // Measured in code points, so a title with accents is not penalised for its extra
            // bytes.
            EXPECT_LE(CodePoints(*table.Find(page.Title)), 32u)
                << page.Title << " in " << LanguageName(language);
        }
    }
}

TEST(ShippedTables, TheRulesGiveTheGamesNumbersInEveryLanguage)
{
    // The figures a player looks up: card values, declaration values, the last trick, capot, the targets.
    const std::map<const char*, std::vector<const char*>> figures = {
        {"rules-page-2-text", {"20", "14", "11", "10", " 4", " 3", "2", "152", "162"}},
        {"rules-page-7-text", {"10", "90"}},
        {"rules-page-8-text", {"201", "501", "1001"}},
        {"declarations-page-2-text", {"20", "50", "100"}},
        {"declarations-page-3-text", {"200", "150", "100"}},
        {"declarations-page-5-text", {"20"}},
    };
    for (const auto& [language, table] : ShippedTables())
    {
        // The map is ordered by pointer and not by text, which is fine for walking through it but
        // would not do for looking up a page by name.
        for (const auto& [key, numbers] : figures)
        {
            ASSERT_TRUE(table.Contains(key)) << key;
            const auto& text = *table.Find(key);
            for (const char* number : numbers)
            {
                // A plain substring search, hence the blank in " 4": without it the 4 of "14"
                // would be enough.
                EXPECT_NE(text.find(number), std::string::npos)
                    << key << " in " << LanguageName(language) << " lacks " << number;
            }
        }
    }
}

TEST(ShippedTables, TheConfigurationAssetIsTheDefaultOneOnTheBuiltInResources)
{
    const ResourceFolder folder(ShippedLocalizationFolder(), ".json");

    const auto config = LocalizationConfig::FromJson(folder.ReadText(LocalizationConfig::CONFIG_PATH));

    // The {0} takes the language's name, which leads to tables such as "Localization(French)".
    EXPECT_EQ(config.localizationPath, "Localization({0})");
    EXPECT_EQ(config.spriteAtlasAddress, "LocalizationAtlas");
    EXPECT_EQ(config.resourceLocation, LocalizationResourceLocation::ResourcesFolder);
}
