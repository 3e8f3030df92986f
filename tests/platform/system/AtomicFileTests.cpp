/*
 * Checks that AtomicFile swaps a file's whole content or leaves what was there alone. The tests
 * build a state on disk under a folder from FreshTestFolder, call Read, Write or SetAside, and
 * then look at the disk itself as well as at the object. A write goes through a temporary file
 * beside the real target, so the tests look for leftovers under that name and also block it to
 * force a failure. Refusals arrive as AtomicFileError, and what stood at the path must still be
 * there afterwards.
 */
#include "platform/system/AtomicFile.h"

#include "platform/system/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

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
    // The old content is far longer than the new one, 5000 bytes against 5, so a write over it in
    // place without truncation would leave a tail that Read shows.
    WriteText(file.Path(), std::string(5000, 'x'));

    file.Write("short");

    EXPECT_EQ(file.Read(), "short");
    EXPECT_FALSE(std::filesystem::exists(file.TemporaryPath()));
}

TEST(AtomicFile, AFolderInPlaceOfTheFileCannotBeReadAndCannotBeReplaced)
{
    const auto folder = FreshTestFolder();
    const AtomicFile file(folder / "state.json");
    // The folder holds another one, so a replacement that first emptied or removed it would be
    // noticed below.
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
    // SetAside has moved the first file away, so this creates a new one at the same path instead
    // of changing the bytes already kept.
    WriteText(file.Path(), "second {");
    const auto secondAside = file.SetAside();

    EXPECT_FALSE(std::filesystem::exists(file.Path()));
    EXPECT_NE(firstAside, secondAside);
    EXPECT_EQ(ReadText(firstAside), "first {");
    EXPECT_EQ(ReadText(secondAside), "second {");
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means the
    // name begins with this prefix.
    EXPECT_EQ(firstAside.filename().string().rfind("state.json.corrupt-", 0), 0u) << firstAside;
}

// A preferences file kept elsewhere through a symbolic link: the link stays a link and its target
// gets the new content, through a chain of links too.
TEST(AtomicFile, AWriteGoesThroughSymbolicLinksToTheirTarget)
{
    const auto folder = FreshTestFolder();
    std::filesystem::create_directories(folder / "profile");
    WriteText(folder / "profile" / "real.json", "old");
    // A relative target is resolved from the folder of the link, here to profile/real.json under
    // the test folder; the next link is absolute, so the chain covers both forms.
    std::filesystem::create_symlink("profile/real.json", folder / "middle.json");
    std::filesystem::create_symlink(folder / "middle.json", folder / "state.json");
    const AtomicFile file(folder / "state.json");

    file.Write("new");

    EXPECT_TRUE(std::filesystem::is_symlink(folder / "state.json"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "middle.json"));
    EXPECT_EQ(ReadText(folder / "profile" / "real.json"), "new");
    EXPECT_EQ(file.Read(), "new");
    EXPECT_FALSE(std::filesystem::exists(folder / "profile" / "real.json.tmp"));
}

// Only a regular file is ever replaced: a pipe, or a link to a device, stays what it was.
TEST(AtomicFile, AWriteRefusesToReplaceWhatIsNotARegularFile)
{
    const auto folder = FreshTestFolder();
    const auto pipe = folder / "pipe.json";
    // Opening a pipe in the ordinary way waits for the other end, and nobody opens it here, so a
    // write that got that far could hang instead of throwing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto toDevice = folder / "device.json";
    std::filesystem::create_symlink("/dev/null", toDevice);

    for (const auto& path : {pipe, toDevice})
    {
        const AtomicFile file(path);
        try
        {
            file.Write("new");
            FAIL() << path << " was replaced";
        }
        catch (const AtomicFileError& error)
        {
            EXPECT_NE(std::string(error.what()).find("not a regular file"), std::string::npos)
                << error.what();
        }
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_symlink(toDevice));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// A link that goes round in a circle is an error, not an endless walk.
TEST(AtomicFile, ALoopOfLinksIsAnError)
{
    const auto folder = FreshTestFolder();
    std::filesystem::create_symlink("b.json", folder / "a.json");
    std::filesystem::create_symlink("a.json", folder / "b.json");

    EXPECT_THROW(AtomicFile(folder / "a.json").Write("new"), AtomicFileError);
    // is_symlink looks at the link itself without following it, so it gives an answer even inside
    // the loop.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "a.json"));
}
