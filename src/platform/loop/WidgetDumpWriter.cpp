#include "platform/loop/WidgetDumpWriter.h"

#include "log/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/system/AtomicFile.h"

#include <SDL.h>

namespace Platform
{

WidgetDumpWriter::WidgetDumpWriter(FrameLoop& loop, std::string path, double minimumInterval)
    : _loop(loop), _path(std::move(path)), _interval(minimumInterval)
{
    _lifetime.Own(_loop.FrameEnded.Subscribe([this](std::uint64_t frame) { OnFrameEnded(frame); }));
}

void WidgetDumpWriter::OnFrameEnded(std::uint64_t frame)
{
    const std::uint64_t revision = _loop.GetStage().Revision();
    if (revision == _checkedRevision)
    {
        return;
    }
    const auto records = UI::WidgetDump::Collect(_loop.GetStage(), _loop.Transform());
    if (_written && *_written == records)
    {
        _checkedRevision = revision;
        return;
    }
    // The interval is real time: a clock sped up with --time-scale must not write more often.
    const double now = _loop.Clock().Now();
    const double interval = _interval * _loop.Clock().TimeScale();
    if (now - _lastWrite < interval)
    {
        // Too soon: come back when the interval is over (the timer's frame ends with a check).
        if (!_retry.IsPending())
        {
            _retry = _loop.GetTimers().After(_lastWrite + interval - now, _lifetime, [] {});
        }
        return;
    }
    if (Write(frame, records))
    {
        _written = records;
        _lastWrite = now;
        _checkedRevision = revision;
    }
}

bool WidgetDumpWriter::Write(std::uint64_t frame, const std::vector<UI::WidgetRecord>& records)
{
    try
    {
        AtomicFile(_path).Write(UI::WidgetDump::ToJson(frame, records) + "\n");
    }
    catch (const AtomicFileError& error)
    {
        // Told once: a dump that cannot be written must not flood the log every frame.
        if (!_reportedFailure)
        {
            Log::Error("Cannot write the widget dump: {}", error.what());
            _reportedFailure = true;
        }
        return false;
    }
    ++_writes;
    return true;
}

} // namespace Platform
