#pragma once

#include "common/Subscription.h"
#include "platform/loop/Lifetime.h"
#include "platform/loop/Timers.h"
#include "platform/ui/WidgetDump.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{

class FrameLoop;

// Keeps a file listing what is on screen (--ui-dump FILE) for tests and accessibility tools. The
// file is rewritten, atomically (a temporary file renamed over it), only when the list changed,
// and at most once per interval of real time (whatever the clock's time scale); a change inside
// the interval is written when the interval ends.
class WidgetDumpWriter
{
public:
    WidgetDumpWriter(FrameLoop& loop, std::string path, double minimumInterval = 0.25);

    const std::string& Path() const { return _path; }
    std::uint64_t WriteCount() const { return _writes; }

private:
    void OnFrameEnded(std::uint64_t frame);
    bool Write(std::uint64_t frame, const std::vector<UI::WidgetRecord>& records);

    FrameLoop& _loop;
    std::string _path;
    double _interval;
    Lifetime _lifetime;
    std::optional<std::vector<UI::WidgetRecord>> _written;
    double _lastWrite = -1e300;
    std::uint64_t _checkedRevision = ~std::uint64_t{0};
    TimerHandle _retry;
    std::uint64_t _writes = 0;
    bool _reportedFailure = false;
};

} // namespace Platform
