#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform
{

// Reading, replacing or setting aside a stored file failed; the message names the file and the
// system's reason.
class AtomicFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A small stored file that is only ever replaced whole, so that a crash or a full disk in the
// middle of a write leaves either the old content or the new one, never a mixture.
class AtomicFile
{
public:
    explicit AtomicFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return _path; }
    // The temporary file a write goes through, beside the file itself.
    std::filesystem::path TemporaryPath() const;

    // The whole content, or nothing when there is no file. Throws AtomicFileError when something
    // is there but cannot be read (a folder in its place, no permission).
    std::optional<std::string> Read() const;

    // Writes the text to the temporary file, flushes it to the disk, renames it over the file and
    // flushes the folder. Throws AtomicFileError on failure; the old file is then untouched.
    void Write(std::string_view text) const;

    // Renames whatever stands at the path (file or folder) to "<name>.corrupt-<UTC time>", so that
    // nothing is lost when it cannot be read. Returns the new path; throws AtomicFileError.
    std::filesystem::path SetAside() const;

    // For a file found unreadable: sets it aside and logs the problem with where the file went and
    // what starts afresh ("the preferences start empty"). Returns the new path, or nothing when the
    // file could not be moved either; then nothing may be written over it.
    std::optional<std::filesystem::path> SetAsideUnreadable(std::string_view problem,
                                                            std::string_view startingAfresh) const;

private:
    std::filesystem::path _path;
};

} // namespace Platform
