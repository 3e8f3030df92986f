/*
 * Opens a rotating file sink and keeps it attached to the router for the life of the object.
 * Pattern and level are set before it is attached, so they apply from the first line.
 */
#include "log/LogFile.h"

#include "log/LogRouter.h"

#include <spdlog/common.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <stdexcept>

namespace Log
{

LogFile::LogFile(const std::filesystem::path& path) : LogFile(path, Options{})
{
}

LogFile::LogFile(const std::filesystem::path& path, const Options& options) : _path(path)
{
    if (options.MaxBytes == 0)
    {
        throw std::invalid_argument("A log file needs room for at least one line");
    }
    try
    {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.string(), options.MaxBytes,
                                                                           options.KeptFiles);
        sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        sink->set_level(LogRouter::ToSpdlog(options.Least));
        _sink = std::move(sink);
    }
    catch (const spdlog::spdlog_ex& error)
    {
        throw std::runtime_error("The log file \"" + path.string() + "\" cannot be opened: " + error.what());
    }
    // Attached last: a constructor that throws runs no destructor, so an earlier attachment would
    // never be detached.
    LogRouter::Attach(_sink);
}

LogFile::~LogFile()
{
    // Detached first, so that the flush comes after the last line routed here.
    LogRouter::Detach(_sink);
    _sink->flush();
}

} // namespace Log
