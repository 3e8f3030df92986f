/*
 * Tests how the controller loads its configuration and language tables and when it tells its
 * listeners. Initialize reads the configuration from the built-in provider and then asks the text
 * provider for the English table; a language change asks for another table and is published only
 * once that table is in place. The first fixture answers requests within the call, so failures
 * come back as exceptions. The second holds requests until the test delivers them, so failures
 * arrive through LoadFailed and answers can come out of order or too late.
 */
#include "LocalizationTestSupport.h"

#include "localization/LocalizationController.h"
#include "localization/LocalizationError.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Localization;
using LocalizationTests::DeferredTextProvider;
using LocalizationTests::MemoryTextProvider;
using LocalizationTests::RecordingSpriteProvider;

namespace
{

const char* const EnglishTable =
    R"({"at-table-pass": "Pass", "flag": "flag_en", "nickname-length-hint": "Up to {0} characters"})";
// Has no "nickname-length-hint", which the test for unknown keys relies on.
const char* const GermanTable = R"({"at-table-pass": "Passe", "flag": "flag_de"})";

// A controller over tables held in memory, started.
struct ControllerFixture : testing::Test
{
    // The providers are shared with the controller, so a test can read what was requested and add
    // tables after the start.
    std::shared_ptr<MemoryTextProvider> builtIn = std::make_shared<MemoryTextProvider>();
    std::shared_ptr<MemoryTextProvider> texts = std::make_shared<MemoryTextProvider>();
    std::shared_ptr<RecordingSpriteProvider> sprites = std::make_shared<RecordingSpriteProvider>();
    std::unique_ptr<LocalizationController> controller;
    std::vector<LocalizationLanguage> published;
    Common::Subscription languageSubscription;

    void SetUp() override
    {
        // The raw string needs its own delimiter, because the text contains a closing parenthesis
        // followed by a quote, which would end a plain one.
        builtIn->Texts["LocalizationConfig"] = R"json({"localizationPath": "Localization({0})"})json";
        texts->Texts["Localization(English)"] = EnglishTable;
        texts->Texts["Localization(Deutsch)"] = GermanTable;
        controller = std::make_unique<LocalizationController>(LocalizationProviders{builtIn, texts, sprites});
        controller->Initialize();
        // Subscribing delivers the current language at once, so published starts with English even
        // though Initialize has already run.
        languageSubscription = controller->Language().Subscribe([this](const LocalizationLanguage& language)
                                                                { published.push_back(language); });
    }

    // Gives the text of the exception, or "no error" when none is thrown, so that a lookup that
    // succeeds shows up as a plain mismatch.
    std::string MissingKeyMessage(const std::string& key) const
    {
        try
        {
            controller->GetLocalizedTextByKey(key);
        }
        catch (const std::invalid_argument& error)
        {
            return error.what();
        }
        return "no error";
    }
};

} // namespace

TEST_F(ControllerFixture, StartsInEnglishWithTheEnglishTable)
{
    EXPECT_EQ(builtIn->Requested, (std::vector<std::string>{"LocalizationConfig"}));
    EXPECT_EQ(texts->Requested, (std::vector<std::string>{"Localization(English)"}));
    EXPECT_EQ(controller->Language().Value(), LocalizationLanguage::English);
    EXPECT_EQ(controller->GetLocalizedTextByKey("at-table-pass"), "Pass");
    // The placeholder comes back unfilled; putting a value in is left to the caller.
    EXPECT_EQ(controller->GetLocalizedTextByKey("nickname-length-hint"), "Up to {0} characters");
}

TEST_F(ControllerFixture, SettingDeutschLoadsItsTableBeforePublishingTheLanguage)
{
    std::string seenAtPublication;
    auto subscription = controller->Language().Subscribe(
        [&](const LocalizationLanguage& language)
        {
            // The handler also runs once with English at subscription, and that call is skipped.
            // Reading the table inside the handler proves the order: "Pass" here would mean the
            // language was published before its table was in place.
            if (language == LocalizationLanguage::Deutsch)
            {
                seenAtPublication = controller->GetLocalizedTextByKey("at-table-pass");
            }
        });

    controller->SetLocalizationLanguage(LocalizationLanguage::Deutsch);

    EXPECT_EQ(texts->Requested.back(), "Localization(Deutsch)");
    EXPECT_EQ(seenAtPublication, "Passe");
    EXPECT_EQ(published, (std::vector<LocalizationLanguage>{LocalizationLanguage::English,
                                                            LocalizationLanguage::Deutsch}));
}

TEST_F(ControllerFixture, AnUnknownKeyNamesTheKeyAndTheCurrentLanguage)
{
    EXPECT_EQ(MissingKeyMessage("no-such-key"), "No Localization by key no-such-key for English language.");

    controller->SetLocalizationLanguage(LocalizationLanguage::Deutsch);

    // This key exists in the English table, so the error also shows that a lookup does not fall
    // back to another language.
    EXPECT_EQ(MissingKeyMessage("nickname-length-hint"),
              "No Localization by key nickname-length-hint for Deutsch language.");
}

TEST_F(ControllerFixture, ASpriteKeyAsksTheAtlasForTheSpriteNamedInTheTable)
{
    int delivered = 0;

    // The table turns "flag" into "flag_en", and the configured atlas address makes it
    // "LocalizationAtlas[flag_en]".
    controller->GetLocalizedSpriteByKey("flag", [&](const LocalizedSprite&) { ++delivered; });

    EXPECT_EQ(sprites->Requested, (std::vector<std::string>{"LocalizationAtlas[flag_en]"}));
    EXPECT_EQ(delivered, 1);
    EXPECT_THROW(controller->GetLocalizedSpriteByKey("no-flag", [](auto&) {}), std::invalid_argument);
}

TEST_F(ControllerFixture, AMissingOrCorruptTableIsAClearErrorAndThePreviousTableStays)
{
    // A number in place of a text makes this table corrupt, while French has no table and covers
    // the missing one.
    texts->Texts["Localization(Spain)"] = R"({"at-table-pass": 3})";
    struct Case
    {
        LocalizationLanguage language;
        const char* named;
    };
    // A missing table is named by the resource asked for, and a corrupt one by the source it was
    // read from.
    for (const auto& [language, named] : {Case{LocalizationLanguage::French, "Localization(French)"},
                                          Case{LocalizationLanguage::Spain, "memory:Localization(Spain)"}})
    {
        try
        {
            controller->SetLocalizationLanguage(language);
            ADD_FAILURE() << named << " was accepted";
        }
        catch (const LocalizationError& error)
        {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
        // Checked after each failure, because language and table must stay in step: neither may
        // change when a load fails.
        EXPECT_EQ(controller->Language().Value(), LocalizationLanguage::English);
        EXPECT_EQ(controller->GetLocalizedTextByKey("at-table-pass"), "Pass");
    }
    EXPECT_EQ(published, (std::vector<LocalizationLanguage>{LocalizationLanguage::English}));
}

TEST_F(ControllerFixture, SettingTheSameLanguageAgainReloadsTheTableAndSaysSo)
{
    int tableChanges = 0;
    auto subscription = controller->TableChanged.Subscribe([&] { ++tableChanges; });

    controller->SetLocalizationLanguage(LocalizationLanguage::English);

    EXPECT_EQ(tableChanges, 1);
    // The value is the same, so the language is not published again and TableChanged is the one
    // sign of the reload.
    EXPECT_EQ(published.size(), 1u);
}

TEST(LocalizationController, AMissingOrCorruptConfigurationFailsTheStartNamingIt)
{
    for (const char* config : {"", R"({"localizationPath": 12})"})
    {
        auto builtIn = std::make_shared<MemoryTextProvider>();
        // An empty text adds no entry, which leaves the provider without a configuration; the
        // other text is found but has a member of the wrong type.
        if (*config)
        {
            builtIn->Texts["LocalizationConfig"] = config;
        }
        LocalizationController controller({builtIn, std::make_shared<MemoryTextProvider>(), nullptr});

        try
        {
            controller.Initialize();
            ADD_FAILURE() << "started with " << config;
        }
        catch (const LocalizationError& error)
        {
            EXPECT_NE(std::string(error.what()).find("LocalizationConfig"), std::string::npos)
                << error.what();
        }
    }
}

namespace
{

// A controller whose tables arrive later, as loaded by address.
struct DeferredControllerFixture : testing::Test
{
    std::shared_ptr<MemoryTextProvider> builtIn = std::make_shared<MemoryTextProvider>();
    std::shared_ptr<DeferredTextProvider> texts = std::make_shared<DeferredTextProvider>();
    std::unique_ptr<LocalizationController> controller;
    std::vector<std::string> failures;
    Common::Subscription failureSubscription;

    void SetUp() override
    {
        builtIn->Texts["LocalizationConfig"] = "{}";
        controller = std::make_unique<LocalizationController>(LocalizationProviders{builtIn, texts, nullptr});
        // Subscribed before Initialize, so that a failure during the start would be recorded too.
        failureSubscription = controller->LoadFailed.Subscribe([this](const std::string& message)
                                                               { failures.push_back(message); });
        controller->Initialize();
        // The number picks among the requests still waiting, oldest first, and an answered request
        // leaves the list. Each test therefore starts with English loaded and its next request at
        // 0.
        texts->Deliver(0, EnglishTable);
    }
};

} // namespace

TEST_F(DeferredControllerFixture, TheFirstTableArrivingLaterIsAnnouncedAsATableChange)
{
    // A second controller on the same providers, since the one in the fixture already has its
    // table. Its request is the only one waiting.
    LocalizationController late({builtIn, texts, nullptr});
    int tableChanges = 0;
    auto subscription = late.TableChanged.Subscribe([&] { ++tableChanges; });
    late.Initialize();
    // Until the table arrives a lookup fails just as it does for an unknown key.
    EXPECT_THROW(late.GetLocalizedTextByKey("at-table-pass"), std::invalid_argument);

    texts->Deliver(0, EnglishTable);

    EXPECT_EQ(tableChanges, 1);
    EXPECT_EQ(late.GetLocalizedTextByKey("at-table-pass"), "Pass");
}

TEST_F(DeferredControllerFixture, TheLanguageIsPublishedOnlyWhenItsTableHasArrived)
{
    controller->SetLocalizationLanguage(LocalizationLanguage::Deutsch);
    // While the request is waiting, language and texts both stay as they were, so a listener does
    // not see German announced over English texts.
    EXPECT_EQ(controller->Language().Value(), LocalizationLanguage::English);
    EXPECT_EQ(controller->GetLocalizedTextByKey("at-table-pass"), "Pass");

    texts->Deliver(0, GermanTable);

    EXPECT_EQ(controller->Language().Value(), LocalizationLanguage::Deutsch);
    EXPECT_EQ(controller->GetLocalizedTextByKey("at-table-pass"), "Passe");
}

TEST_F(DeferredControllerFixture, OnlyTheLatestRequestedLanguageIsApplied)
{
    controller->SetLocalizationLanguage(LocalizationLanguage::Deutsch);
    controller->SetLocalizationLanguage(LocalizationLanguage::French);

    // The newer request, French, is answered first and the older German one last. If the last
    // arrival won, the language would end up as Deutsch.
    texts->Deliver(1, R"json({"at-table-pass": "Passe (fr)"})json");
    texts->Deliver(0, GermanTable);

    EXPECT_EQ(controller->Language().Value(), LocalizationLanguage::French);
    EXPECT_EQ(controller->GetLocalizedTextByKey("at-table-pass"), "Passe (fr)");
}

TEST_F(DeferredControllerFixture, ALateFailureIsReportedAndChangesNothing)
{
    controller->SetLocalizationLanguage(LocalizationLanguage::Spain);
    controller->SetLocalizationLanguage(LocalizationLanguage::Deutsch);

    // Spain was replaced by Deutsch before it failed, so its failure is dropped. That leaves
    // Deutsch at 0 for the next line.
    texts->Fail(0, "Resource \"Localization(Spain)\" not found");
    // Valid JSON but an array, not a table of keys. SetLocalizationLanguage has long returned, so
    // the error is reported through LoadFailed instead of being thrown.
    texts->Deliver(0, "[1, 2]");

    ASSERT_EQ(failures.size(), 1u) << "a superseded request is not reported";
    EXPECT_NE(failures[0].find("Localization(Deutsch)"), std::string::npos) << failures[0];
    EXPECT_EQ(controller->Language().Value(), LocalizationLanguage::English);
    EXPECT_EQ(controller->GetLocalizedTextByKey("at-table-pass"), "Pass");
}

TEST_F(DeferredControllerFixture, ATableArrivingAfterTheControllerIsGoneIsIgnored)
{
    controller->SetLocalizationLanguage(LocalizationLanguage::Deutsch);
    // The provider still holds the waiting request, so its answer must not touch the destroyed
    // controller.
    controller.reset();

    texts->Deliver(0, GermanTable);

    EXPECT_TRUE(failures.empty());
}
