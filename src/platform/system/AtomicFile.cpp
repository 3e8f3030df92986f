/*
 * Reads, replaces and moves aside one stored file through POSIX calls, turning their failures into
 * exceptions that carry the path and the system's reason. A write first resolves symbolic links,
 * fills a temporary file beside the real target, flushes it and only then renames it over the
 * target, so the order of these steps is what keeps the content whole. Moving a file aside is also
 * a rename, and both flush the folder afterwards.
 */
#include "platform/system/AtomicFile.h"

#include "log/Log.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstring>
#include <ctime>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform
{

namespace
{

std::string SystemReason(int error)
{
    return std::strerror(error);
}

AtomicFileError Failure(std::string_view what, const std::filesystem::path& path, int error)
{
    return AtomicFileError(fmt::format("Cannot {} \"{}\": {}", what, path.string(), SystemReason(error)));
}

// The derived type lets a caller tell a file that could not be read from one that was read and
// refused; a handler for AtomicFileError catches both.
AtomicFileUnreadableError ReadFailure(std::string_view what, const std::filesystem::path& path, int error)
{
    return AtomicFileUnreadableError(
        fmt::format("Cannot {} \"{}\": {}", what, path.string(), SystemReason(error)));
}

// As many links as the system itself follows before it gives up on a loop.
constexpr int MaxLinksFollowed = 40;

// Closes a descriptor when it goes out of scope unless it was closed (and checked) already.
class Descriptor
{
public:
    // Takes ownership of the descriptor. A negative one, from a failed open, is held but never
    // closed.
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor()
    {
        if (_fd >= 0)
        {
            ::close(_fd);
        }
    }
    // A copy would close the same number twice, and by then the number might belong to another
    // open file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _fd; }
    bool IsOpen() const { return _fd >= 0; }
    // The member is cleared before the call, so the destructor does not close again even when this
    // close reports an error.
    int Close() { return ::close(std::exchange(_fd, -1)); }

private:
    int _fd;
};

void WriteAll(int fd, std::string_view text, const std::filesystem::path& path)
{
    // The system may take only part of the text: if it accepts 4 bytes of 10, the next turn offers
    // the remaining 6.
    while (!text.empty())
    {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            throw Failure("write", path, errno);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// After the rename the new content is in place; flushing the folder makes the rename itself
// survive a power cut. Some file systems cannot flush a folder, which is no reason to fail.
void FlushFolder(const std::filesystem::path& folder)
{
    // A bare file name has an empty parent path, which cannot be opened, so the current folder
    // stands in for it.
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen())
    {
        ::fsync(fd.Get());
    }
}

std::string UtcStamp()
{
    // The stamp has no colons and counts whole seconds, so two can be equal; SetAside numbers the
    // names for that case.
    return fmt::format("{:%Y%m%dT%H%M%SZ}",
                       fmt::gmtime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())));
}

} // namespace

AtomicFile::AtomicFile(std::filesystem::path path) : _path(std::move(path))
{
}

std::filesystem::path AtomicFile::TemporaryPath() const
{
    auto temporary = _path;
    temporary += ".tmp";
    return temporary;
}

std::optional<std::string> AtomicFile::Read(std::size_t limit) const
{
    // Not blocking: a pipe or a device at the path must not hold the open until a writer comes.
    Descriptor fd(::open(_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.IsOpen())
    {
        // Only a missing file counts as no content; a link whose target is missing ends here too,
        // because open follows links.
        if (errno == ENOENT)
        {
            return std::nullopt;
        }
        throw ReadFailure("open", _path, errno);
    }
    struct stat info
    {
    };
    // Asks about the open descriptor rather than the path, so the checks below concern the very
    // file that is read, even if the path is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0)
    {
        throw ReadFailure("inspect", _path, errno);
    }
    if (S_ISDIR(info.st_mode))
    {
        throw AtomicFileError(fmt::format("Cannot read \"{}\": it is a folder", _path.string()));
    }
    if (!S_ISREG(info.st_mode))
    {
        throw AtomicFileError(fmt::format("Cannot read \"{}\": it is not a regular file", _path.string()));
    }
    std::string text;
    char buffer[16384];
    for (;;)
    {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            throw ReadFailure("read", _path, errno);
        }
        if (got == 0)
        {
            break;
        }
        // Checked before appending, so the text never outgrows the limit. With a limit of 20000,
        // 16384 bytes and then 3616 are accepted, and one byte more throws.
        if (text.size() + static_cast<std::size_t>(got) > limit)
        {
            throw AtomicFileError(
                fmt::format("Cannot read \"{}\": it holds more than {} bytes", _path.string(), limit));
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

std::filesystem::path AtomicFile::WriteTarget() const
{
    auto target = _path;
    for (int followed = 0;; ++followed)
    {
        struct stat info
        {
        };
        // lstat looks at the link itself, not at what it points to. A path that does not exist
        // ends the walk as well, so writing through a dangling link creates its target.
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        {
            return target;
        }
        if (followed == MaxLinksFollowed)
        {
            throw Failure("follow the links of", _path, ELOOP);
        }
        std::error_code error;
        const auto link = std::filesystem::read_symlink(target, error);
        if (error)
        {
            throw Failure("follow the link", target, error.value());
        }
        // A relative link counts from the folder of the link: "/a/b/file" pointing to "../c/file"
        // becomes "/a/b/../c/file".
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
}

void AtomicFile::Write(std::string_view text) const
{
    // The temporary file goes beside the file that is replaced, so that the rename stays within
    // its folder; a link is left as it is and its target gets the new content.
    const auto target = WriteTarget();
    struct stat info
    {
    };
    // A failed stat is let through, since a first write has no file to replace yet.
    if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    {
        throw AtomicFileError(
            fmt::format("Cannot replace \"{}\": it is not a regular file", target.string()));
    }
    auto temporary = target;
    temporary += ".tmp";
    // Truncating clears whatever an interrupted earlier write left under this name.
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.IsOpen())
    {
        throw Failure("create", temporary, errno);
    }
    try
    {
        WriteAll(fd.Get(), text, temporary);
        // The content must reach the disk before the rename; otherwise a power cut could leave the
        // new name on incomplete data.
        if (::fsync(fd.Get()) != 0)
        {
            throw Failure("flush", temporary, errno);
        }
        // Some file systems report a failed write only on close, so this is checked while the old
        // file is still in place.
        if (fd.Close() != 0)
        {
            throw Failure("close", temporary, errno);
        }
        if (::rename(temporary.c_str(), target.c_str()) != 0)
        {
            throw Failure(fmt::format("replace \"{}\" with", target.string()), temporary, errno);
        }
    }
    catch (const AtomicFileError&)
    {
        ::unlink(temporary.c_str());
        throw;
    }
    // By now the temporary name is gone and the new content is in place, so this stands outside
    // the cleanup above.
    FlushFolder(target.parent_path());
}

std::filesystem::path AtomicFile::SetAside() const
{
    const std::string base = _path.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path aside = base;
    // The status of the link itself is asked for, so even a dangling link counts as a taken name.
    // The names tried are the base, then the base with "-2", "-3" and so on.
    for (int attempt = 2;
         std::filesystem::symlink_status(aside).type() != std::filesystem::file_type::not_found; ++attempt)
    {
        aside = fmt::format("{}-{}", base, attempt);
    }
    // Unlike Write, this does not follow a link at the path: the link itself is renamed and its
    // target stays where it is.
    if (::rename(_path.c_str(), aside.c_str()) != 0)
    {
        throw Failure(fmt::format("set aside \"{}\" as", _path.string()), aside, errno);
    }
    FlushFolder(_path.parent_path());
    return aside;
}

std::optional<std::filesystem::path> AtomicFile::SetAsideUnreadable(std::string_view problem,
                                                                    std::string_view startingAfresh) const
{
    try
    {
        auto aside = SetAside();
        Log::Error("{}; it was moved to \"{}\" and {}", problem, aside.string(), startingAfresh);
        return aside;
    }
    catch (const AtomicFileError& error)
    {
        Log::Error("{}; it could not be set aside either ({}), so nothing will be saved over it", problem,
                   error.what());
        return std::nullopt;
    }
}

} // namespace Platform
