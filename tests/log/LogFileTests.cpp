/*
 * Runs the log file against real files on disk: its level filter, size cap, reopening and failure
 * to open. Each test gets a folder named after itself and emptied beforehand, so nothing from an
 * earlier run can affect it. Tests that read a log back first close the LogFile by leaving its
 * scope.
 */
#include "log/LogFile.h"

#include "log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
namespace fs = std::filesystem;
using Log::LogFile;

class LogFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        _folder = fs::path(BELOTE_TEST_OUTPUT_DIR) / "log-file" / test->name();
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }

    static std::string Read(const fs::path& path)
    {
        // A file that cannot be opened yields an empty string rather than an error.
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path _folder;
};

TEST_F(LogFileTest, LinesGoToTheFileWithTheirLevelWhileItIsOpen)
{
    const auto path = _folder / LogFile::FileName;
    {
        // No options are given, so the default level applies: the error is written and the debug
        // line is left out.
        LogFile file(path);
        Log::Error("The game kept its language: {0}", "no table");
        Log::Debug("below the file's level");
    }
    Log::Error("written after the file was closed");

    const auto text = Read(path);
    EXPECT_NE(text.find("[error] The game kept its language: no table"), std::string::npos);
    EXPECT_EQ(text.find("below the file's level"), std::string::npos);
    EXPECT_EQ(text.find("after the file was closed"), std::string::npos);
}

TEST_F(LogFileTest, TheFileNeverGrowsPastItsCapAndKeepsTheNewestLines)
{
    const auto path = _folder / "belote.log";
    // The 400 lines need at least 24 characters each, so 9600 bytes or more. That is over twice
    // the 4096 bytes that the current file and one kept file may hold together, which forces old
    // lines out.
    const LogFile::Options options{.MaxBytes = 2048, .KeptFiles = 1, .Least = Log::Level::Info};
    {
        LogFile file(path, options);
        for (int line = 0; line < 400; ++line)
        {
            Log::Error("line {0} of a long session", line);
        }
    }

    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(_folder))
    {
        ++files;
        EXPECT_LE(fs::file_size(entry.path()), options.MaxBytes) << entry.path();
    }
    // The current file and one filled file; older lines were dropped.
    EXPECT_EQ(files, 2u);
    // The number of a filled file goes before the extension.
    EXPECT_TRUE(fs::exists(_folder / "belote.1.log"));
    EXPECT_NE(Read(path).find("line 399 of a long session"), std::string::npos);
    EXPECT_EQ(Read(path).find("line 0 of a long session"), std::string::npos);
    EXPECT_EQ(Read(_folder / "belote.1.log").find("line 0 of a long session"), std::string::npos);
}

TEST_F(LogFileTest, ReopeningGoesOnWithTheSameFile)
{
    const auto path = _folder / LogFile::FileName;
    {
        LogFile file(path);
        Log::Error("first run");
    }
    {
        // Opening an existing log appends to it; the line of the first run has to survive.
        LogFile file(path);
        Log::Error("second run");
    }

    const auto text = Read(path);
    EXPECT_NE(text.find("first run"), std::string::npos);
    EXPECT_NE(text.find("second run"), std::string::npos);
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedIsNamedInTheError)
{
    // A plain file takes the place of the parent folder, so a log file below it can never be
    // created.
    const auto path = _folder / "missing-folder-is-a-file";
    std::ofstream(path) << "not a folder";

    try
    {
        LogFile file(path / "belote.log");
        FAIL() << "a log file inside a plain file was opened";
    }
    catch (const std::runtime_error& error)
    {
        // The message has to contain the whole path, so that a reader can tell which file failed.
        EXPECT_NE(std::string(error.what()).find((path / "belote.log").string()), std::string::npos)
            << error.what();
    }
}

} // namespace
