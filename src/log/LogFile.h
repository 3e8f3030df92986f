#pragma once

#include "log/Log.h"

#include <spdlog/sinks/sink.h>

#include <cstddef>
#include <filesystem>
#include <memory>

namespace Log
{

// The log kept in a file (in the preferences folder, so that a player can attach it to a bug
// report) while this object lives. The file never grows past its cap: when a line would take it
// over, it becomes "<name>.1<ext>" (the older ones move up, the oldest is dropped) and a fresh
// file starts.
class LogFile
{
public:
    struct Options
    {
        std::size_t MaxBytes = 512 * 1024;
        // How many filled files are kept beside the current one.
        std::size_t KeptFiles = 2;
        Level Least = Level::Info;
    };

    // The file's name in the preferences folder.
    static constexpr const char* FileName = "belote.log";

    // Opens (or goes on with) the file; throws std::runtime_error naming the file when it cannot.
    explicit LogFile(const std::filesystem::path& path);
    LogFile(const std::filesystem::path& path, const Options& options);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    std::shared_ptr<spdlog::sinks::sink> _sink;
};

} // namespace Log
