#pragma once

#include "log/Log.h"

#include <spdlog/sinks/sink.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Log
{

// Keeps every line logged at any level while it lives, so that a test can read what the code
// under test logged (standard error still shows them as usual).
class CapturedLog
{
public:
    struct Line
    {
        Level Severity;
        std::string Text;

        bool operator==(const Line&) const = default;
    };

    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // The lines so far, oldest first.
    std::vector<Line> Lines() const;
    // Whether a line at this level holds the text.
    bool Contains(Level level, std::string_view text) const;

private:
    class Sink;
    std::shared_ptr<Sink> _sink;
};

} // namespace Log
