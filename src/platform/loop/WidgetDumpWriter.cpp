#include "platform/loop/WidgetDumpWriter.h"

#include "platform/loop/FrameLoop.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <system_error>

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
    const double now = _loop.Clock().Now();
    if (now - _lastWrite < _interval)
    {
        // Too soon: come back when the interval is over (the timer's frame ends with a check).
        if (!_retry.IsPending())
        {
            _retry = _loop.GetTimers().After(_lastWrite + _interval - now, _lifetime, [] {});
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
    const std::string temporary = _path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << UI::WidgetDump::ToJson(frame, records) << '\n';
        file.flush();
        if (!file)
        {
            if (!_reportedFailure)
            {
                SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Cannot write the widget dump %s", temporary.c_str());
                _reportedFailure = true;
            }
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, _path, error);
    if (error)
    {
        if (!_reportedFailure)
        {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Cannot replace the widget dump %s: %s", _path.c_str(),
                         error.message().c_str());
            _reportedFailure = true;
        }
        return false;
    }
    ++_writes;
    return true;
}

} // namespace Platform
