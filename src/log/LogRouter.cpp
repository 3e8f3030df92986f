#include "log/LogRouter.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdio>
#include <exception>

namespace Log
{

namespace
{
struct Router
{
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> standardError =
        std::make_shared<spdlog::sinks::stderr_sink_mt>();
    spdlog::logger logger{"belote", sinks};

    Router()
    {
        standardError->set_pattern("[%l] %v");
        standardError->set_level(spdlog::level::info);
        sinks->add_sink(standardError);
        logger.set_level(spdlog::level::trace);
        // Lines are rare and matter most just before a crash: none waits in a buffer.
        logger.flush_on(spdlog::level::trace);
    }
};

// Made on first use and never destroyed, so that a line written while the process exits (a
// static's destructor, a late game thread) still has somewhere to go.
Router& TheRouter()
{
    static Router* router = new Router(); // owner: the process, for its whole life
    return *router;
}
} // namespace

void LogRouter::Write(Level level, std::string_view text) noexcept
{
    try
    {
        TheRouter().logger.log(ToSpdlog(level), spdlog::string_view_t(text.data(), text.size()));
    }
    catch (...)
    {
        // The log itself failed (no memory, a closed stream): nothing better can be done than this.
        std::fputs("[error] a line could not be logged\n", stderr);
    }
}

void LogRouter::Attach(std::shared_ptr<spdlog::sinks::sink> sink)
{
    TheRouter().sinks->add_sink(std::move(sink));
}

void LogRouter::Detach(const std::shared_ptr<spdlog::sinks::sink>& sink)
{
    TheRouter().sinks->remove_sink(sink);
}

void LogRouter::SetStandardErrorLevel(Level level)
{
    TheRouter().standardError->set_level(ToSpdlog(level));
}

spdlog::level::level_enum LogRouter::ToSpdlog(Level level)
{
    switch (level)
    {
    case Level::Debug:
        return spdlog::level::debug;
    case Level::Info:
        return spdlog::level::info;
    case Level::Warning:
        return spdlog::level::warn;
    case Level::Error:
        return spdlog::level::err;
    }
    return spdlog::level::err;
}

Level LogRouter::FromSpdlog(spdlog::level::level_enum level)
{
    switch (level)
    {
    case spdlog::level::trace:
    case spdlog::level::debug:
        return Level::Debug;
    case spdlog::level::info:
        return Level::Info;
    case spdlog::level::warn:
        return Level::Warning;
    default:
        return Level::Error;
    }
}

void Write(Level level, std::string_view text) noexcept
{
    LogRouter::Write(level, text);
}

} // namespace Log
