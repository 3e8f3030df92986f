/*
 * Runs the simulator's command line in-process on absent, odd, damaged or unwritable files and
 * checks its exit status and error text. The fixture hands a test an empty folder and captures
 * both output streams; Run clears them first, so an assertion sees the text of the latest run
 * alone. A table of inputs goes through --resume and must be refused with a given reason. The
 * plain tests cover damaged saves, a save that fails and a trace that fails, and the one that
 * needs a valid save first makes it through the same command line.
 */
#include "CommandLine.h"

#include "network/SavedGameFormat.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace
{

// The simulator's command line run on the files a user may hand it.
class SimulatorFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The suite's name is not part of the path, so a test's name must be unique among the
        // suites built on this fixture.
        folder = std::filesystem::path(BELOTE_TEST_OUTPUT_DIR) / "belote-sim-files" / info->name();
        // Leftovers go before the test, not after it: making a link or a pipe fails when the name
        // exists, and the files of a failed run stay there to be looked at.
        std::filesystem::remove_all(folder);
        // A parameterised test's name holds a slash, which adds a level to the path, so the
        // parents have to be made too.
        std::filesystem::create_directories(folder);
    }

    int Run(std::vector<std::string> arguments)
    {
        // The views point into arguments, which is held by value and so lives until the run
        // returns.
        std::vector<std::string_view> views(arguments.begin(), arguments.end());
        out.str({});
        errors.str({});
        return BeloteSim::CommandLine::Run(views, out, errors);
    }

    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next run. The string's length decides how much is written, so NUL bytes get through.
    void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // A game saved through the server after 13 cards, as --save-after writes it.
    std::string SavedGame()
    {
        const auto path = (folder / "saved.json").string();
        // ASSERT_EQ cannot be used in a function that returns a value, so a failed run is recorded
        // here and the caller goes on.
        EXPECT_EQ(Run({"--via-server", "--seed", "3", "--think", "0,0", "--save-after", "13", path}), 0)
            << errors.str();
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder;
    std::ostringstream out;
    std::ostringstream errors;
};

// The table is built before a test's folder exists, so a row holds a function that makes its input
// later, inside the test body.
struct UnreadableInput
{
    const char* name;
    // Makes the input in the folder and returns its path.
    std::string (*make)(const std::filesystem::path& folder);
    // Looked for as a part of the error, so the words around it may change freely.
    const char* reason;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside the struct.
void PrintTo(const UnreadableInput& c, std::ostream* out)
{
    *out << c.name << " (refused: " << c.reason << ")";
}

// WithParamInterface is used because the fixture already derives from Test; TestWithParam would
// bring in a second Test base.
class SimulatorUnreadableInput : public SimulatorFiles, public ::testing::WithParamInterface<UnreadableInput>
{
};

} // namespace

// Each input that cannot be a saved game is refused at once, with its own reason on one line.
TEST_P(SimulatorUnreadableInput, IsRefusedNamingWhy)
{
    const auto path = GetParam().make(folder);

    // Opening a pipe that has no writer blocks, and /dev/zero has no end, so a command line that
    // simply read its input would hang here.
    const int status = Run({"--resume", path});

    const std::string error = errors.str();
    EXPECT_EQ(status, 1);
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    // A parser's complaint would mean that the input had been taken for text instead of being
    // refused for what it is.
    EXPECT_EQ(error.find("not valid JSON"), std::string::npos) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SimulatorUnreadableInput,
    ::testing::Values(
        UnreadableInput{"Missing",
                        [](const std::filesystem::path& folder) { return (folder / "absent.json").string(); },
                        "No such file or directory"},
        UnreadableInput{"Folder", [](const std::filesystem::path& folder) { return folder.string(); },
                        "is a folder"},
        UnreadableInput{"LoopOfLinks",
                        [](const std::filesystem::path& folder)
                        {
                            // A link may point to a name that does not exist yet, and a relative
                            // target is looked up from the link's own folder, so a leads to b and
                            // b back to a.
                            std::filesystem::create_symlink("b.json", folder / "a.json");
                            std::filesystem::create_symlink("a.json", folder / "b.json");
                            return (folder / "a.json").string();
                        },
                        "Too many levels of symbolic links"},
        UnreadableInput{"Fifo",
                        [](const std::filesystem::path& folder)
                        {
                            // Mode 0600 lets the owner read the pipe, so the refusal comes from
                            // the kind of file and not from its permissions.
                            const auto path = folder / "pipe.json";
                            ::mkfifo(path.c_str(), 0600);
                            return path.string();
                        },
                        "not a regular file"},
        UnreadableInput{"EndlessDevice",
                        [](const std::filesystem::path&) { return std::string("/dev/zero"); },
                        "not a regular file"},
        UnreadableInput{"TooLarge",
                        [](const std::filesystem::path& folder)
                        {
                            const auto path = folder / "large.json";
                            // One byte over the limit is the smallest file to refuse. The expected
                            // message spells the limit out as a number, so a new MaxTextLength
                            // needs a new message here.
                            std::ofstream(path)
                                << std::string(Network::SavedGameFormat::MaxTextLength + 1, ' ');
                            return path.string();
                        },
                        "holds more than 262144 bytes"}),
    TestSupport::NamedBy([](const UnreadableInput& c) { return c.name; }));

// Text after a NUL byte is not silently dropped: the saved game is refused.
TEST_F(SimulatorFiles, ASavedGameFollowedByANulByteAndMoreIsRefused)
{
    const auto path = folder / "nul.json";
    // The length 9 counts the NUL and the eight letters. Without it the string would end at the
    // leading NUL and nothing would be appended.
    WriteBytes(path, SavedGame() + std::string("\0trailing", 9));

    EXPECT_EQ(Run({"--resume", path.string()}), 1);
    EXPECT_NE(errors.str().find("NUL byte"), std::string::npos) << errors.str();
}

// An error line shows the input's bytes escaped and cut short, never raw.
TEST_F(SimulatorFiles, AnErrorLineNeverCopiesRawBytesOfTheInput)
{
    const auto path = folder / "raw.json";
    // The byte 0xFF cannot occur in UTF-8, 0x1B starts a terminal colour sequence, and the string
    // is left unclosed. The 500 bytes behind them make a line that has to be cut.
    WriteBytes(path, "{\"a\": \"\xff\x1b[31m" + std::string(500, '\xfe'));

    EXPECT_EQ(Run({"--resume", path.string()}), 1);
    const std::string line = errors.str();
    // The closing newline is left out; another one inside the line would fail the check, as 0x0A
    // is below 0x20.
    for (const char c : line.substr(0, line.size() - 1))
    {
        // Where char is signed, 0xFF would compare as -1, so the range is checked on the unsigned
        // value.
        const auto byte = static_cast<unsigned char>(c);
        ASSERT_TRUE(byte >= 0x20 && byte < 0x7F) << "raw byte " << static_cast<int>(byte) << " in: " << line;
    }
    // Escaped as four characters each, the 500 bytes alone would take 2000, so a line under 400
    // has been cut.
    EXPECT_LT(line.size(), 400u) << line;
    EXPECT_NE(line.find("\\xFF"), std::string::npos) << line;
}

// A save that cannot be written leaves the file that was there whole.
TEST_F(SimulatorFiles, ASaveThatCannotBeWrittenKeepsTheOldFileWhole)
{
    const auto path = folder / "kept.json";
    WriteBytes(path, "old save");
    // The test relies on the save going to this name before it replaces the old file. A folder
    // cannot be opened for writing, even by root, so the write fails there.
    std::filesystem::create_directory(folder / "kept.json.tmp"); // stands in for a full disk

    EXPECT_EQ(Run({"--via-server", "--seed", "3", "--think", "0,0", "--save-after", "13", path.string()}), 1);

    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()),
              "old save");
    EXPECT_NE(errors.str().find("cannot write the saved game"), std::string::npos) << errors.str();
}

// A trace that cannot be written is an error, not a success with a lost trace.
TEST_F(SimulatorFiles, ATraceThatCannotBeWrittenFailsTheRun)
{
    // /dev/full can be opened, and it is the writing that fails, so the error shows up only if the
    // result of the writes is checked.
    EXPECT_EQ(Run({"--via-server", "--seed", "3", "--think", "0,0", "--trace", "/dev/full"}), 1);
    EXPECT_NE(errors.str().find("cannot write the trace file /dev/full: No space left on device"),
              std::string::npos)
        << errors.str();
}
