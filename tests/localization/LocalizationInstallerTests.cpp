/*
 * Checks that the installer builds a working controller for both resource locations and that
 * MakeProviders refuses settings it cannot serve. The tests read the real tables of the source
 * tree, so the expected words depend on the shipped files. With the default location a text can be
 * read as soon as the language is set; with CatalogAssets it arrives as work posted to a
 * dispatcher, which the test has to drain itself.
 */
#include "LocalizationTestSupport.h"

#include "localization/LocalizationInstaller.h"

#include "common/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

using namespace Localization;
using LocalizationTests::RecordingSpriteProvider;

namespace
{
std::filesystem::path ShippedAssets()
{
    return std::filesystem::path(BELOTE_SOURCE_DIR) / "assets";
}
} // namespace

TEST(LocalizationInstaller, TheBuiltInResourcesGiveAControllerWithTheShippedTables)
{
    LocalizationInstallSettings settings;
    settings.AssetFolder = ShippedAssets();
    // Starts as the opposite of the expected value, so the check below passes only if the factory
    // was called and was given ResourcesFolder.
    LocalizationResourceLocation spriteLocation = LocalizationResourceLocation::CatalogAssets;
    std::string atlasName;
    settings.MakeSpriteProvider = [&](LocalizationResourceLocation location, const std::string& atlas)
    {
        spriteLocation = location;
        atlasName = atlas;
        return std::make_shared<RecordingSpriteProvider>();
    };

    const auto controller = LocalizationInstaller::Install(settings);
    controller->SetLocalizationLanguage(LocalizationLanguage::Deutsch);

    EXPECT_EQ(spriteLocation, LocalizationResourceLocation::ResourcesFolder);
    EXPECT_EQ(atlasName, "LocalizationAtlas");
    EXPECT_EQ(controller->Config().resourceLocation, LocalizationResourceLocation::ResourcesFolder);
    EXPECT_EQ(controller->GetLocalizedTextByKey("card-types-hearts"), "Herz");
    EXPECT_EQ(controller->Table().Name(), "Localization(Deutsch)");
}

TEST(LocalizationInstaller, LoadingByAddressDeliversTheTablesThroughTheMainLoop)
{
    Common::MainThreadDispatcher dispatcher;
    LocalizationInstallSettings settings;
    settings.location = LocalizationResourceLocation::CatalogAssets;
    settings.AssetFolder = ShippedAssets();
    settings.PostToMainThread = [&](std::function<void()> work)
    {
        dispatcher.Post(std::move(work));
    };

    const auto controller = LocalizationInstaller::Install(settings);
    controller->SetLocalizationLanguage(LocalizationLanguage::Spain);
    // The language changes once the posted work has run here. Rounds that find nothing to run
    // sleep 1 ms, and the limit of 2000 turns a lost delivery into a failed check instead of a
    // hang.
    for (int round = 0; round < 2000 && controller->Language().Value() != LocalizationLanguage::Spain;
         ++round)
    {
        if (dispatcher.Drain() == 0)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    EXPECT_EQ(controller->Language().Value(), LocalizationLanguage::Spain);
    EXPECT_EQ(controller->GetLocalizedTextByKey("card-types-hearts"), "Corazones");
}

TEST(LocalizationInstaller, AnUnknownLocationOrLoadingByAddressWithoutAMainLoopIsRefused)
{
    LocalizationInstallSettings unknown;
    unknown.AssetFolder = ShippedAssets();
    unknown.location = static_cast<LocalizationResourceLocation>(2);
    // The location is a valid one this time; what is left unset is PostToMainThread, hence the
    // different exception type.
    LocalizationInstallSettings withoutMainLoop;
    withoutMainLoop.AssetFolder = ShippedAssets();
    withoutMainLoop.location = LocalizationResourceLocation::CatalogAssets;

    EXPECT_THROW(LocalizationInstaller::MakeProviders(unknown), std::out_of_range);
    EXPECT_THROW(LocalizationInstaller::MakeProviders(withoutMainLoop), std::invalid_argument);
}
