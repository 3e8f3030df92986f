#include "platform/system/AssetFolder.h"

#include "platform/system/TestFolder.h"

#include <gtest/gtest.h>

using Platform::AssetFolder;
using Platform::AssetFolderError;
namespace fs = std::filesystem;

namespace
{
// Makes a folder hold what the game needs of its assets.
void FillWithAssets(const fs::path& folder)
{
    fs::create_directories(folder / "fonts");
    fs::create_directories(folder / "localization");
    TestSupport::WriteText(folder / "fonts" / "DejaVuSans.ttf", "font");
}
} // namespace

TEST(AssetFolder, ThePortableFolderComesFirstThenTheInstalledOneThenTheFallback)
{
    const auto candidates = AssetFolder::Candidates(fs::path("/opt/belote/bin"), fs::path("/build/assets"));

    const std::vector<fs::path> expected{"/opt/belote/bin/assets", "/opt/belote/share/games/belote/assets",
                                         "/build/assets"};
    EXPECT_EQ(candidates, expected);
    EXPECT_EQ(AssetFolder::Candidates(std::nullopt, fs::path("/build/assets")),
              std::vector<fs::path>{"/build/assets"});
}

TEST(AssetFolder, TheFirstFolderThatHoldsTheAssetsIsTaken)
{
    const auto root = TestSupport::FreshTestFolder();
    fs::create_directories(root / "bin" / "assets" / "fonts"); // no font, no tables: not the assets
    FillWithAssets(root / "share" / "games" / "belote" / "assets");
    FillWithAssets(root / "build-assets");

    const auto found = AssetFolder::Find(AssetFolder::Candidates(root / "bin", root / "build-assets"));

    EXPECT_EQ(found, root / "share" / "games" / "belote" / "assets");
}

TEST(AssetFolder, AGameInstalledInTheGamesFolderFindsItsDataFolder)
{
    // Debian's layout: /usr/games/belote reads /usr/share/games/belote/assets.
    const auto root = TestSupport::FreshTestFolder();
    fs::create_directories(root / "games");
    FillWithAssets(root / "share" / "games" / "belote" / "assets");

    const auto found = AssetFolder::Find(AssetFolder::Candidates(root / "games", root / "missing"));

    EXPECT_EQ(found, root / "share" / "games" / "belote" / "assets");
}

TEST(AssetFolder, AFontLinkedFromTheSystemCounts)
{
    // The package links the fonts of fonts-dejavu-core into its assets instead of shipping a copy.
    const auto root = TestSupport::FreshTestFolder();
    const auto assets = root / "share" / "games" / "belote" / "assets";
    fs::create_directories(assets / "fonts");
    fs::create_directories(assets / "localization");
    fs::create_directories(root / "share" / "fonts");
    TestSupport::WriteText(root / "share" / "fonts" / "DejaVuSans.ttf", "font");
    fs::create_symlink("../../../../fonts/DejaVuSans.ttf", assets / "fonts" / "DejaVuSans.ttf");

    EXPECT_TRUE(AssetFolder::HoldsAssets(assets));
    fs::remove(root / "share" / "fonts" / "DejaVuSans.ttf");
    EXPECT_FALSE(AssetFolder::HoldsAssets(assets)) << "a dangling font link is no font";
}

TEST(AssetFolder, WhenNoFolderHoldsTheAssetsTheErrorNamesEveryFolderSearched)
{
    const auto root = TestSupport::FreshTestFolder();
    fs::create_directories(root / "bin" / "assets" / "localization");
    const auto candidates = AssetFolder::Candidates(root / "bin", root / "missing");

    try
    {
        AssetFolder::Find(candidates);
        FAIL() << "a folder without the assets was taken";
    }
    catch (const AssetFolderError& error)
    {
        const std::string message = error.what();
        for (const auto& candidate : candidates)
        {
            EXPECT_NE(message.find("\"" + candidate.string() + "\""), std::string::npos) << message;
        }
        EXPECT_NE(message.find("fonts/DejaVuSans.ttf"), std::string::npos) << message;
    }
}
