#pragma once

#include "log/Log.h"

#include <spdlog/sinks/sink.h>

#include <memory>

namespace Log
{

// The one logger of the process and the sinks it writes to. Standard error is always among them
// (lines from Info up); LogFile and CapturedLog attach their own sinks for as long as they live.
class LogRouter
{
public:
    static void Write(Level level, std::string_view text) noexcept;
    static void Attach(std::shared_ptr<spdlog::sinks::sink> sink);
    static void Detach(const std::shared_ptr<spdlog::sinks::sink>& sink);
    // The least level standard error shows (Info unless changed).
    static void SetStandardErrorLevel(Level level);

    static spdlog::level::level_enum ToSpdlog(Level level);
    static Level FromSpdlog(spdlog::level::level_enum level);
};

} // namespace Log
