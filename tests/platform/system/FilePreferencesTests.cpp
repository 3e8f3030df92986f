/*
 * Checks a key-value store that keeps its values in memory and saves them to one JSON file at each
 * change. Tests change one FilePreferences object and open another on the same folder to see what
 * reached the disk. Three troubles are kept apart: content that makes no sense is set aside, a
 * file that cannot be opened is left alone until a later change can read it, and a failed save is
 * reported in LastWriteError while the session goes on from memory. Two tests add a thread, to
 * read the file during writes or to change the same store.
 */
#include "platform/system/FilePreferences.h"

#include "platform/system/PreferencesFileFormat.h"
#include "platform/system/TestFolder.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using Platform::FilePreferences;
using Platform::PreferencesFileFormat;
using TestSupport::EntriesStartingWith;
using TestSupport::FreshTestFolder;
using TestSupport::ReadText;
using TestSupport::WriteText;

namespace
{
class FilePreferencesTest : public ::testing::Test
{
protected:
    std::filesystem::path folder = FreshTestFolder();
    std::filesystem::path file = folder / FilePreferences::FileName;
};
} // namespace

TEST_F(FilePreferencesTest, AFreshFolderGivesDefaultsAndNoFileUntilSomethingIsStored)
{
    FilePreferences preferences(folder);

    EXPECT_FALSE(preferences.HasKey("game-count"));
    EXPECT_EQ(preferences.GetInt("game-count", 4), 4);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(preferences.SetAsidePath().has_value());

    preferences.SetInt("game-count", 1);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(FilePreferencesTest, EveryWriteIsOnDiskAtOnceAndReloadsWithItsKind)
{
    {
        FilePreferences preferences(folder);
        preferences.SetInt("game-count", 3);
        preferences.SetFloat("MusicVolume", 1.0);
        preferences.SetFloat("SfxSoundVolume", 0.35);
        preferences.SetString("player-service-username", "Zoé");
        preferences.SetString("avatar-key", "replaced below");
        // The same key changes from text to an integer, and the reload below must find the new
        // kind and no trace of the text.
        preferences.SetInt("avatar-key", 13);
        preferences.SetInt("won-count", 1);
        preferences.DeleteKey("won-count");
    }

    FilePreferences reloaded(folder);

    EXPECT_EQ(reloaded.GetInt("game-count"), 3);
    EXPECT_EQ(reloaded.GetFloat("MusicVolume"), 1.0);
    // 1.0 equals an integer in value, so the file has to mark it as a real; written as a bare 1 it
    // would come back as the other kind.
    EXPECT_EQ(reloaded.GetInt("MusicVolume", -1), -1) << "a real is not read back as an integer";
    EXPECT_EQ(reloaded.GetFloat("SfxSoundVolume"), 0.35);
    EXPECT_EQ(reloaded.GetString("player-service-username"), "Zoé");
    EXPECT_EQ(reloaded.GetInt("avatar-key"), 13);
    EXPECT_EQ(reloaded.GetString("avatar-key", "none"), "none");
    EXPECT_FALSE(reloaded.HasKey("won-count"));
}

TEST_F(FilePreferencesTest, ARealThatIsNotFiniteIsRefusedAndNothingChanges)
{
    FilePreferences preferences(folder);
    preferences.SetFloat("MusicVolume", 0.5);

    // JSON has no number for NaN or infinity, so such a value is turned away before it touches the
    // memory or the file.
    EXPECT_THROW(preferences.SetFloat("MusicVolume", std::numeric_limits<double>::quiet_NaN()),
                 std::invalid_argument);
    EXPECT_THROW(preferences.SetFloat("MusicVolume", std::numeric_limits<double>::infinity()),
                 std::invalid_argument);

    EXPECT_EQ(preferences.GetFloat("MusicVolume"), 0.5);
    EXPECT_EQ(FilePreferences(folder).GetFloat("MusicVolume"), 0.5);
}

struct CorruptFile
{
    const char* what;
    std::string content; // empty with asFolder: a folder stands there
    bool asFolder = false;
};
void PrintTo(const CorruptFile& c, std::ostream* out)
{
    *out << c.what;
}

class FilePreferencesCorrupt : public FilePreferencesTest, public ::testing::WithParamInterface<CorruptFile>
{
};

TEST_P(FilePreferencesCorrupt, IsSetAsideWithItsBytesAndTheStoreStartsEmptyAndWorks)
{
    const auto& c = GetParam();
    if (c.asFolder)
    {
        std::filesystem::create_directories(file / "something");
    }
    else
    {
        WriteText(file, c.content);
    }

    FilePreferences preferences(folder);

    EXPECT_FALSE(preferences.HasKey("game-count")) << c.what;
    ASSERT_TRUE(preferences.SetAsidePath().has_value()) << c.what;
    const auto aside = *preferences.SetAsidePath();
    EXPECT_EQ(aside.parent_path(), folder);
    EXPECT_EQ(aside.filename().string().rfind("preferences.json.corrupt-", 0), 0u) << aside;
    if (c.asFolder)
    {
        EXPECT_TRUE(std::filesystem::is_directory(aside / "something"));
    }
    else
    {
        EXPECT_EQ(ReadText(aside), c.content) << "the unreadable file is kept byte for byte";
    }

    preferences.SetInt("game-count", 2);
    EXPECT_TRUE(preferences.LastWriteError().empty()) << preferences.LastWriteError();
    FilePreferences reloaded(folder);
    EXPECT_EQ(reloaded.GetInt("game-count"), 2);
    EXPECT_FALSE(reloaded.SetAsidePath().has_value());
}

// The garbage passes its length of 4 because it begins with a zero byte, at which a plain C string
// would end and leave it empty. The integer 99999999999 is sound JSON but lies above 2147483647,
// the largest 32-bit int. The descriptions also serve as the tests' names through NamedBy.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilePreferencesCorrupt,
    ::testing::Values(CorruptFile{"an empty file", ""},
                      CorruptFile{"a file cut off mid-write", R"({"game-count": 3, "won-co)"},
                      CorruptFile{"binary garbage", std::string("\x00\x9f\xff{", 4)},
                      CorruptFile{"an array", R"(["game-count", 3])"},
                      CorruptFile{"a nested value", R"({"game-count": {"value": 3}})"},
                      CorruptFile{"a boolean value", R"({"game-count": 3, "x": false})"},
                      CorruptFile{"an out-of-range integer", R"({"game-count": 99999999999})"},
                      CorruptFile{"a folder", "", true}),
    TestSupport::NamedBy([](const CorruptFile& c) { return c.what; }));

TEST_F(FilePreferencesTest, AFailedWriteReportsClearlyKeepsTheOldFileAndIsRetriedByTheNextChange)
{
    FilePreferences preferences(folder);
    preferences.SetInt("game-count", 1);
    const auto before = ReadText(file);
    const auto blocker = folder / "preferences.json.tmp";
    std::filesystem::create_directory(blocker); // the temporary file cannot be created

    preferences.SetInt("game-count", 2);

    EXPECT_EQ(ReadText(file), before) << "the old file is untouched";
    const auto error = preferences.LastWriteError();
    EXPECT_NE(error.find("could not be saved"), std::string::npos) << error;
    EXPECT_NE(error.find("preferences.json.tmp"), std::string::npos) << error;
    EXPECT_TRUE(preferences.HasUnsavedChanges());
    EXPECT_EQ(preferences.GetInt("game-count"), 2) << "the session goes on with the new value";

    std::filesystem::remove(blocker);
    // Another key is changed here: a save writes the whole set of values, so game-count 2 must go
    // to disk along with the name.
    preferences.SetString("player-service-username", "Anna");

    EXPECT_TRUE(preferences.LastWriteError().empty());
    EXPECT_FALSE(preferences.HasUnsavedChanges());
    FilePreferences reloaded(folder);
    EXPECT_EQ(reloaded.GetInt("game-count"), 2) << "the change that failed is saved by the next one";
    EXPECT_EQ(reloaded.GetString("player-service-username"), "Anna");
}

TEST_F(FilePreferencesTest, ATemporaryFileLeftByACrashMidWriteIsIgnoredAndReplaced)
{
    {
        FilePreferences preferences(folder);
        preferences.SetInt("won-count", 5);
    }
    // The leftover holds a newer value but is cut off; if it were read, the store would give 6 or
    // set something aside.
    WriteText(folder / "preferences.json.tmp", R"({"won-count": 6, "game-c)");

    FilePreferences preferences(folder);
    EXPECT_EQ(preferences.GetInt("won-count"), 5) << "the last complete file counts";
    EXPECT_FALSE(preferences.SetAsidePath().has_value());

    preferences.SetInt("won-count", 7);
    EXPECT_EQ(FilePreferences(folder).GetInt("won-count"), 7);
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json.tmp"));
}

TEST_F(FilePreferencesTest, AReaderAtAnyMomentFindsEitherTheOldOrTheNewFileWhole)
{
    FilePreferences preferences(folder);
    // The file and its counter must exist before the reader starts, or its first reads would count
    // as incomplete.
    preferences.SetInt("counter", 0);
    constexpr int writes = 150;
    std::atomic<bool> done{false};
    std::atomic<int> incomplete{0};
    std::atomic<int> backwards{0};
    std::atomic<int> reads{0};

    // The reader captures locals declared above it by reference, and a jthread joins when
    // destroyed, so they outlive it.
    std::jthread reader(
        [&]
        {
            int last = 0;
            while (!done.load())
            {
                const auto text = ReadText(file);
                try
                {
                    // Text cut short fails to parse, a missing counter makes at throw and another
                    // kind makes get throw, so each of them lands in the catch as incomplete.
                    const auto values = PreferencesFileFormat::Read(text);
                    const int counter = std::get<int>(values.at("counter"));
                    // The same number twice is fine, since the text is saved between two counters
                    // without changing them; a smaller one means that an older file came back.
                    if (counter < last)
                    {
                        ++backwards;
                    }
                    last = counter;
                    ++reads;
                }
                catch (const std::exception&)
                {
                    ++incomplete;
                }
            }
        });
    for (int i = 1; i <= writes; ++i)
    {
        // Each state also carries a long text, so that a write takes more than one system call.
        preferences.SetString("last-session-progress",
                              std::string(static_cast<std::size_t>(20000 + i), 'a' + i % 26));
        preferences.SetInt("counter", i);
    }
    done = true;
    reader.join();

    EXPECT_EQ(incomplete.load(), 0) << "a reader never sees a half-written file";
    EXPECT_EQ(backwards.load(), 0);
    // Without at least one good read the two zeros above would prove nothing.
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(FilePreferences(folder).GetInt("counter"), writes);
}

TEST_F(FilePreferencesTest, ChangesFromTwoThreadsAreAllSaved)
{
    FilePreferences preferences(folder);
    constexpr int changes = 40;

    // Each thread has its own key, so the final values are known however the calls interleave: 40
    // and "round 40". A save carries both keys, so one made from a stale copy could lose the other
    // thread's last change.
    std::jthread gameThread(
        [&]
        {
            for (int i = 1; i <= changes; ++i)
            {
                preferences.SetString("last-session-progress", "round " + std::to_string(i));
            }
        });
    for (int i = 1; i <= changes; ++i)
    {
        preferences.SetInt("game-count", i);
    }
    gameThread.join();

    FilePreferences reloaded(folder);
    EXPECT_EQ(reloaded.GetInt("game-count"), changes);
    EXPECT_EQ(reloaded.GetString("last-session-progress"), "round " + std::to_string(changes));
}

TEST_F(FilePreferencesTest, TwoUnreadableFilesInARowAreBothKept)
{
    WriteText(file, "{ first");
    FilePreferences first(folder);
    WriteText(file, "{ second");
    FilePreferences second(folder);

    const auto kept = EntriesStartingWith(folder, "preferences.json.corrupt-");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_NE(*first.SetAsidePath(), *second.SetAsidePath());
    EXPECT_EQ(ReadText(*second.SetAsidePath()), "{ second");
}

namespace
{
// Why the preferences file cannot be opened for a while, and the system's reason.
class OpenBlocker
{
public:
    virtual ~OpenBlocker() = default;
    virtual void Block(const std::filesystem::path& file) = 0;
    virtual void Release() = 0;
    virtual const char* Reason() const = 0;
};

// Uses up every file descriptor the process may open, so that the next open fails with "too many
// open files", as it does for a moment in a process that leaks them; gives them back when it goes.
class DescriptorsExhausted : public OpenBlocker
{
public:
    void Block(const std::filesystem::path&) override
    {
        ::getrlimit(RLIMIT_NOFILE, &_saved);
        rlimit low = _saved;
        // Only the soft limit goes down, so it can be raised again without privileges; 1024
        // becomes 256, while a limit of 100 stays. A lower limit also keeps the loop below short.
        low.rlim_cur = std::min<rlim_t>(_saved.rlim_cur, 256);
        ::setrlimit(RLIMIT_NOFILE, &low);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        {
            _taken.push_back(fd);
        }
    }
    // Gives the descriptors back even if the test ends early; after an explicit Release this
    // second call does nothing.
    ~DescriptorsExhausted() override { Release(); }
    const char* Reason() const override { return "Too many open files"; }
    void Release() override
    {
        // Also covers a call without a Block before it, when _saved is still zero and must not be
        // set as the limit.
        if (_taken.empty())
        {
            return;
        }
        for (const int fd : _taken)
        {
            ::close(fd);
        }
        // Forgets the numbers, since after closing them the process may use them for other files
        // that a second Release would close.
        _taken.clear();
        ::setrlimit(RLIMIT_NOFILE, &_saved);
    }

private:
    rlimit _saved{};
    std::vector<int> _taken;
};

// The file is reached through a link into a folder that is, for a while, not a folder (a profile
// kept on a drive that is not mounted yet): opening it fails with "not a directory".
class LinkIntoAMissingFolder : public OpenBlocker
{
public:
    // Moves the file to store/preferences.json, leaves a link to it in the old place, renames
    // store to store.away and puts a plain file under the old name. The link then leads through
    // something that is not a folder.
    void Block(const std::filesystem::path& file) override
    {
        _store = file.parent_path() / "store";
        std::filesystem::create_directories(_store);
        std::filesystem::rename(file, _store / file.filename());
        std::filesystem::create_symlink(std::filesystem::path("store") / file.filename(), file);
        std::filesystem::rename(_store, Away());
        // With nothing at this name the open would fail as for an absent file, which counts as no
        // preferences yet; a plain file gives the other error.
        WriteText(_store, "not a folder");
    }
    void Release() override
    {
        // The plain file goes first, because a folder cannot be renamed over a file. The link
        // stays, and leads to the profile again.
        std::filesystem::remove(_store);
        std::filesystem::rename(Away(), _store);
    }
    const char* Reason() const override { return "Not a directory"; }

private:
    // Appends to the text of the path and so names a sibling, store.away; joining with a slash
    // would name a place inside store.
    std::filesystem::path Away() const { return _store.string() + ".away"; }
    std::filesystem::path _store;
};

struct OpenFailure
{
    const char* name;
    // A function and not a ready blocker, so that parameters can be copied and each test makes its
    // own.
    std::unique_ptr<OpenBlocker> (*make)();
};

void PrintTo(const OpenFailure& c, std::ostream* out)
{
    *out << c.name;
}

class FilePreferencesUnopenable : public FilePreferencesTest,
                                  public ::testing::WithParamInterface<OpenFailure>
{
};
} // namespace

// A profile that cannot be opened for a moment is not a damaged one: it is neither set aside nor
// written over with what the store holds, and it comes back, with the changes made meanwhile.
TEST_P(FilePreferencesUnopenable, IsKeptAndComesBackWithTheChangesMadeMeanwhile)
{
    const std::string profile = R"({"avatar-key":4,"game-count":7,"player-service-username":"Anna"})";
    WriteText(file, profile);
    const auto blocker = GetParam().make();
    // Comes before the store is built, so that its very first load already fails.
    blocker->Block(file);

    FilePreferences preferences(folder);
    preferences.SetInt("game-count", 8);
    preferences.SetString("language-key-test", "x");
    preferences.DeleteKey("language-key-test");
    const auto errorWhileUnread = preferences.LastWriteError();
    // Has to precede the checks, which open the file and list the folder and would run into the
    // same block themselves.
    blocker->Release();

    EXPECT_FALSE(preferences.SetAsidePath().has_value());
    EXPECT_TRUE(EntriesStartingWith(folder, "preferences.json.corrupt").empty());
    EXPECT_EQ(ReadText(file), profile) << "nothing was written over the unread file";
    EXPECT_NE(errorWhileUnread.find(blocker->Reason()), std::string::npos) << errorWhileUnread;
    EXPECT_TRUE(preferences.HasUnsavedChanges());
    EXPECT_EQ(preferences.GetInt("game-count"), 8) << "the session plays on from memory";

    // The next change finds the file readable again.
    preferences.SetInt("won-count", 2);

    EXPECT_FALSE(preferences.HasUnsavedChanges());
    EXPECT_EQ(preferences.GetString("player-service-username"), "Anna");
    FilePreferences reloaded(folder);
    EXPECT_EQ(reloaded.GetString("player-service-username"), "Anna");
    // The result is a merge: avatar-key 4 comes from the file, game-count 8 replaces the file's 7,
    // and won-count 2 is the change that led to the save.
    EXPECT_EQ(reloaded.GetInt("avatar-key"), 4);
    EXPECT_EQ(reloaded.GetInt("game-count"), 8);
    EXPECT_EQ(reloaded.GetInt("won-count"), 2);
    EXPECT_FALSE(reloaded.HasKey("language-key-test"));
}

// Under the sanitizers, whose own checks need file descriptors (a pipe to probe memory), the
// exhaustion case runs in the other builds only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SanitizerNeedsDescriptors = true;
#else
constexpr bool SanitizerNeedsDescriptors = false;
#endif

std::vector<OpenFailure> OpenFailures()
{
    std::vector<OpenFailure> failures{{"LinkIntoAFolderThatIsNotThere", []
                                       {
                                           return std::unique_ptr<OpenBlocker>(
                                               std::make_unique<LinkIntoAMissingFolder>());
                                       }}};
    if (!SanitizerNeedsDescriptors)
    {
        failures.push_back({"TooManyOpenFiles", []
                            {
                                return std::unique_ptr<OpenBlocker>(std::make_unique<DescriptorsExhausted>());
                            }});
    }
    return failures;
}

INSTANTIATE_TEST_SUITE_P(Causes, FilePreferencesUnopenable, ::testing::ValuesIn(OpenFailures()),
                         TestSupport::NamedBy([](const OpenFailure& c) { return c.name; }));
