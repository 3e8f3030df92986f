/*
 * Serves reads from _values and saves a change by copying that map, editing the copy and handing
 * it to Persist, which puts it in memory and then writes the whole file. Changes run one at a time
 * under _writeMutex. Three flags steer the saving: _fileUnread means the file's content is still
 * unknown and must be merged before any write, _mayWrite is false when a bad file could not be
 * moved away, and _unsaved makes the next call write even if it changes nothing.
 */
#include "platform/system/FilePreferences.h"

#include "log/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace Platform
{

FilePreferences::FilePreferences(const std::filesystem::path& folder) : _file(folder / FileName)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored); // a failure shows at the first write
    Load();
}

void FilePreferences::Load()
{
    std::string problem;
    try
    {
        if (const auto text = _file.Read())
        {
            // The text is parsed completely before Replace runs, so an invalid file leaves the
            // values empty rather than partly loaded.
            _values.Replace(PreferencesFileFormat::Read(*text));
        }
        return;
    }
    catch (const AtomicFileUnreadableError& error)
    {
        // Nothing is known of the content: it may be the whole profile, so it stays where it is.
        _fileUnread = true;
        Log::Error("{}; the preferences go on from memory and are saved once the file can be read",
                   error.what());
        return;
    }
    catch (const AtomicFileError& error)
    {
        problem = error.what();
    }
    catch (const PreferencesFileError& error)
    {
        problem = error.what();
    }
    // Reached only for content that was found invalid or a file error other than an unreadable
    // file; the other paths have returned.
    _setAsidePath = _file.SetAsideUnreadable(problem, "the preferences start empty");
    _mayWrite = _setAsidePath.has_value();
}

void FilePreferences::DeleteKey(const std::string& key)
{
    std::lock_guard lock(_writeMutex);
    auto values = _values.Snapshot();
    // Deleting an absent key normally ends here. It goes on when earlier changes wait to be saved,
    // or when the unread file might hold the key.
    if (values.erase(key) == 0 && !_unsaved && !_fileUnread)
    {
        return;
    }
    if (_fileUnread)
    {
        // The deletion is noted even if memory has no such key, since the file may bring it back
        // when it is read.
        _changesWhileUnread.insert_or_assign(key, std::nullopt);
    }
    Persist(std::move(values));
}

// Takes no _writeMutex, so a read does not wait for a file write in progress.
std::string FilePreferences::GetString(const std::string& key, const std::string& defaultValue) const
{
    return _values.GetString(key, defaultValue);
}

int FilePreferences::GetInt(const std::string& key, int defaultValue) const
{
    return _values.GetInt(key, defaultValue);
}

double FilePreferences::GetFloat(const std::string& key, double defaultValue) const
{
    return _values.GetFloat(key, defaultValue);
}

void FilePreferences::Set(const std::string& key, PreferenceValue value)
{
    std::lock_guard lock(_writeMutex);
    auto values = _values.Snapshot();
    const auto found = values.find(key);
    // Equality covers the kind as well as the value: replacing the integer 1 by the real 1.0 is a
    // change and is written.
    if (found != values.end() && found->second == value && !_unsaved && !_fileUnread)
    {
        return;
    }
    if (_fileUnread)
    {
        // Copies the value, which is moved from just below; the order of the two steps matters.
        _changesWhileUnread.insert_or_assign(key, value);
    }
    values.insert_or_assign(key, std::move(value));
    Persist(std::move(values));
}

void FilePreferences::SetString(const std::string& key, const std::string& value)
{
    Set(key, value);
}

void FilePreferences::SetInt(const std::string& key, int value)
{
    Set(key, value);
}

void FilePreferences::SetFloat(const std::string& key, double value)
{
    // Tested before Set, so a refused value changes neither memory, nor the pending changes, nor
    // the file.
    if (!std::isfinite(value))
    {
        throw std::invalid_argument(
            fmt::format("The preference \"{}\" cannot hold {}: only finite reals are stored", key, value));
    }
    Set(key, value);
}

// Waits for a change in progress, as the lock is held until its write has ended.
std::string FilePreferences::LastWriteError() const
{
    std::lock_guard lock(_writeMutex);
    return _lastWriteError;
}

bool FilePreferences::HasUnsavedChanges() const
{
    std::lock_guard lock(_writeMutex);
    return _unsaved;
}

// Called with the write lock held: the values take effect at once, then go to the file.
void FilePreferences::Persist(PreferenceMap values)
{
    // On success, values has been replaced by the file's content with the pending changes on top,
    // and the normal save below goes on with that.
    if (_fileUnread && !RecoverUnreadFile(values))
    {
        _values.Replace(std::move(values));
        _unsaved = true;
        return;
    }
    // Must be formed before the next line moves the map away.
    const auto text = PreferencesFileFormat::Write(values);
    _values.Replace(std::move(values));
    // Stays true on every way out except a completed write, so the next Set or DeleteKey tries
    // again.
    _unsaved = true;
    if (!_mayWrite)
    {
        _lastWriteError =
            fmt::format("The preferences are not saved: the unreadable file \"{}\" could not be set aside",
                        _file.Path().string());
        return;
    }
    try
    {
        _file.Write(text);
        _unsaved = false;
        _lastWriteError.clear();
    }
    catch (const AtomicFileError& error)
    {
        _lastWriteError = fmt::format("The preferences could not be saved: {}", error.what());
        Log::Error("{}", _lastWriteError);
    }
}

// Called with the write lock held.
bool FilePreferences::RecoverUnreadFile(PreferenceMap& values)
{
    PreferenceMap stored;
    try
    {
        if (const auto text = _file.Read())
        {
            stored = PreferencesFileFormat::Read(*text);
        }
    }
    catch (const AtomicFileUnreadableError& error)
    {
        // _fileUnread and the pending changes are kept, so the next change makes another attempt.
        _lastWriteError = fmt::format("The preferences are not saved: {}", error.what());
        return false;
    }
    catch (const AtomicFileError& error)
    {
        _setAsidePath = _file.SetAsideUnreadable(error.what(), "the preferences go on from memory");
        _mayWrite = _setAsidePath.has_value();
    }
    catch (const PreferencesFileError& error)
    {
        // stored is still empty here, as Read threw before the assignment. The changes below then
        // rebuild what memory holds, because memory began empty when the file could not be read.
        _setAsidePath = _file.SetAsideUnreadable(error.what(), "the preferences go on from memory");
        _mayWrite = _setAsidePath.has_value();
    }
    // With a file of a=1, b=2, c=3, a pending a=5 and a pending deletion of b, the result is a=5,
    // c=3.
    for (auto& [key, change] : _changesWhileUnread)
    {
        if (change.has_value())
        {
            stored.insert_or_assign(key, *change);
        }
        else
        {
            stored.erase(key);
        }
    }
    _changesWhileUnread.clear();
    _fileUnread = false;
    // The caller's map is dropped: it lacks the file's values, and its own changes have just been
    // replayed.
    values = std::move(stored);
    return true;
}

} // namespace Platform
