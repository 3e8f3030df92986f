/*
 * Collects log lines in memory through an spdlog sink, which the constructor attaches to the
 * router and the destructor detaches. Readers get a copy of the lines, so Contains searches a
 * snapshot while logging goes on.
 */
#include "log/CapturedLog.h"

#include "log/LogRouter.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <mutex>

namespace Log
{

class CapturedLog::Sink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    std::vector<Line> Lines()
    {
        // base_sink holds this same mutex around sink_it_, so the copy never meets a half-added
        // line.
        const std::lock_guard lock(mutex_);
        return _lines;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        // The payload is only a view, so its characters are copied; it is the bare message without
        // any pattern.
        _lines.push_back({LogRouter::FromSpdlog(message.level),
                          std::string(message.payload.begin(), message.payload.end())});
    }
    void flush_() override {}

private:
    std::vector<Line> _lines;
};

CapturedLog::CapturedLog() : _sink(std::make_shared<Sink>())
{
    _sink->set_level(spdlog::level::trace);
    LogRouter::Attach(_sink);
}

CapturedLog::~CapturedLog()
{
    LogRouter::Detach(_sink);
}

std::vector<CapturedLog::Line> CapturedLog::Lines() const
{
    return _sink->Lines();
}

bool CapturedLog::Contains(Level level, std::string_view text) const
{
    const auto lines = Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line& line)
                       { return line.Severity == level && line.Text.find(text) != std::string::npos; });
}

} // namespace Log
