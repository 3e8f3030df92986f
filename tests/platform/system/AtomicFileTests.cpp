#include "platform/system/AtomicFile.h"

#include "platform/system/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using Platform::AtomicFile;
using Platform::AtomicFileError;
using TestSupport::FreshTestFolder;
using TestSupport::ReadText;
using TestSupport::WriteText;

TEST(AtomicFile, AFileThatIsNotThereReadsAsNothing)
{
    const AtomicFile file(FreshTestFolder() / "absent.json");

    EXPECT_FALSE(file.Read().has_value());
}

TEST(AtomicFile, AWriteReplacesTheWholeContentAndLeavesNoTemporaryFile)
{
    const auto folder = FreshTestFolder();
    const AtomicFile file(folder / "state.json");
    WriteText(file.Path(), std::string(5000, 'x'));

    file.Write("short");

    EXPECT_EQ(file.Read(), "short");
    EXPECT_FALSE(std::filesystem::exists(file.TemporaryPath()));
}

TEST(AtomicFile, AFolderInPlaceOfTheFileCannotBeReadAndCannotBeReplaced)
{
    const auto folder = FreshTestFolder();
    const AtomicFile file(folder / "state.json");
    std::filesystem::create_directories(file.Path() / "inside");

    EXPECT_THROW(file.Read(), AtomicFileError);
    try
    {
        file.Write("new");
        FAIL() << "a folder was replaced by a file";
    }
    catch (const AtomicFileError& error)
    {
        EXPECT_NE(std::string(error.what()).find("state.json"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(file.Path() / "inside")) << "what stood there is untouched";
    EXPECT_FALSE(std::filesystem::exists(file.TemporaryPath())) << "the failed write cleaned up after itself";
}

TEST(AtomicFile, AWriteThatCannotCreateItsTemporaryFileKeepsTheOldContent)
{
    const auto folder = FreshTestFolder();
    const AtomicFile file(folder / "state.json");
    file.Write("old");
    std::filesystem::create_directory(file.TemporaryPath()); // stands in for a full or read-only disk

    EXPECT_THROW(file.Write("new"), AtomicFileError);

    EXPECT_EQ(ReadText(file.Path()), "old");
}

TEST(AtomicFile, SettingAsideKeepsTheBytesUnderANewNameEachTime)
{
    const auto folder = FreshTestFolder();
    const AtomicFile file(folder / "state.json");
    WriteText(file.Path(), "first {");
    const auto firstAside = file.SetAside();
    WriteText(file.Path(), "second {");
    const auto secondAside = file.SetAside();

    EXPECT_FALSE(std::filesystem::exists(file.Path()));
    EXPECT_NE(firstAside, secondAside);
    EXPECT_EQ(ReadText(firstAside), "first {");
    EXPECT_EQ(ReadText(secondAside), "second {");
    EXPECT_EQ(firstAside.filename().string().rfind("state.json.corrupt-", 0), 0u) << firstAside;
}
