#pragma once

#include <fmt/format.h>

#include <string_view>
#include <utility>

// The game's log. Every layer writes its rare lines here instead of to standard error; where the
// lines go (standard error, the log file in the preferences folder, a test's capture) is decided
// by whoever owns a LogFile or a CapturedLog, never by the code that writes.
namespace Log
{

enum class Level
{
    Debug,
    Info,
    Warning,
    Error,
};

// Writes one line at a level. Safe from any thread; never throws.
void Write(Level level, std::string_view text) noexcept;

// One line at a level, formatted with fmt placeholders ("{0}", "{}").
template <typename... Arguments> void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    Write(Level::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <typename... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    Write(Level::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <typename... Arguments> void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    Write(Level::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <typename... Arguments> void Debug(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    Write(Level::Debug, fmt::format(format, std::forward<Arguments>(arguments)...));
}

} // namespace Log
