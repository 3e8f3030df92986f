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

// The file is there but its content could not be read at all (permission refused, too many open
// files, an input/output error): nothing is known of it, so it must be neither set aside as
// damaged nor written over.
class AtomicFileUnreadableError : public AtomicFileError
{
public:
    using AtomicFileError::AtomicFileError;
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

    // The whole content, or nothing when there is no file. Throws AtomicFileUnreadableError when
    // the file cannot be opened or read, and AtomicFileError when what stands there is not a
    // regular file (a folder, a pipe, a device: none of them is waited on) or holds more than
    // the limit (nothing beyond it is read).
    std::optional<std::string> Read(std::size_t limit = DefaultReadLimit) const;

    // More than any file of the game holds.
    static constexpr std::size_t DefaultReadLimit = 64 * 1024 * 1024;

    // Writes the text to the temporary file, flushes it to the disk, renames it over the file and
    // flushes the folder. A symbolic link is followed: its target is replaced and the link stays.
    // Throws AtomicFileError on failure, and when what stands at the path is not a regular file
    // (a folder, a device, a pipe); the old file is then untouched.
    void Write(std::string_view text) const;

    // Where a write lands: the path with its symbolic links followed.
    std::filesystem::path WriteTarget() const;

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
