/*
 * Saves pass through a one-place slot: Store fills _waiting, and the worker loop empties it
 * through TakeWaiting and writes the text. StoreNow and Forget clear the slot and touch the
 * preferences on the calling thread. Where both mutexes are held, _writeMutex is taken before
 * _mutex, and _mutex is never held during a preferences call, so Store does not wait for a write.
 */
#include "network/SavedGameWriter.h"

#include "log/Log.h"
#include "platform/system/IPreferences.h"

#include <exception>
#include <utility>

namespace Network
{

SavedGameWriter::SavedGameWriter(Platform::IPreferences& preferences, std::string key)
    : _preferences(preferences), _key(std::move(key)),
      _worker([this](std::stop_token stop) { Work(std::move(stop)); })
{
}

SavedGameWriter::~SavedGameWriter()
{
    _worker.request_stop();
    _changed.notify_all();
    _worker.join();
}

void SavedGameWriter::Store(std::string text)
{
    {
        std::lock_guard lock(_mutex);
        if (_last == text)
        {
            return;
        }
        _last = text;
        _waiting = std::move(text);
    }
    _changed.notify_all();
}

void SavedGameWriter::StoreNow(const std::string& text)
{
    std::lock_guard write(_writeMutex);
    {
        std::lock_guard lock(_mutex);
        _waiting.reset();
        _last = text;
    }
    _changed.notify_all();
    _preferences.SetString(_key, text);
}

void SavedGameWriter::Forget()
{
    std::lock_guard write(_writeMutex);
    {
        std::lock_guard lock(_mutex);
        _waiting.reset();
        // With no last text, a later Store of the same game is written again instead of being
        // skipped as a duplicate.
        _last.reset();
    }
    _changed.notify_all();
    _preferences.DeleteKey(_key);
}

void SavedGameWriter::Flush()
{
    std::unique_lock lock(_mutex);
    // An empty slot is not enough: TakeWaiting empties it before the write begins.
    _changed.wait(lock, [this] { return !_waiting && !_writing; });
}

void SavedGameWriter::Work(std::stop_token stop)
{
    for (;;)
    {
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, stop, [this] { return _waiting.has_value(); });
            // A stop request alone does not end the loop; a text still waiting is written first.
            if (!_waiting && stop.stop_requested())
            {
                return;
            }
        }
        std::lock_guard write(_writeMutex);
        // StoreNow or Forget may have emptied the slot before _writeMutex was obtained, so there
        // may be nothing to take.
        if (auto text = TakeWaiting())
        {
            try
            {
                _preferences.SetString(_key, *text);
            }
            catch (const std::exception& error)
            {
                // The worker outlives a failed save: the next one writes the whole game again.
                Log::Error("The game could not be saved: {}", error.what());
            }
            {
                std::lock_guard lock(_mutex);
                _writing = false;
            }
            _changed.notify_all();
        }
    }
}

std::optional<std::string> SavedGameWriter::TakeWaiting()
{
    std::lock_guard lock(_mutex);
    auto text = std::exchange(_waiting, std::nullopt);
    _writing = text.has_value();
    return text;
}

} // namespace Network
