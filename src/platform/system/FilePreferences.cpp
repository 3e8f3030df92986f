#include "platform/system/FilePreferences.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace Platform
{

namespace
{
void LogError(const std::string& message)
{
    fmt::print(stderr, "{}\n", message);
}
} // namespace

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
            _values = PreferencesFileFormat::Read(*text);
        }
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
    _values.clear();
    try
    {
        _setAsidePath = _file.SetAside();
        LogError(fmt::format("{}; it was moved to \"{}\" and the preferences start empty", problem,
                             _setAsidePath->string()));
    }
    catch (const AtomicFileError& error)
    {
        _mayWrite = false;
        LogError(
            fmt::format("{}; it could not be set aside either ({}), so nothing will be saved in this session",
                        problem, error.what()));
    }
}

bool FilePreferences::HasKey(const std::string& key) const
{
    std::lock_guard lock(_mutex);
    return _values.contains(key);
}

void FilePreferences::DeleteKey(const std::string& key)
{
    std::lock_guard lock(_mutex);
    if (_values.erase(key) == 0 && !_unsaved)
    {
        return;
    }
    Persist();
}

template <typename T> T FilePreferences::Get(const std::string& key, const T& defaultValue) const
{
    std::lock_guard lock(_mutex);
    const auto found = _values.find(key);
    if (found == _values.end())
    {
        return defaultValue;
    }
    if (const T* value = std::get_if<T>(&found->second))
    {
        return *value;
    }
    return defaultValue;
}

std::string FilePreferences::GetString(const std::string& key, const std::string& defaultValue) const
{
    return Get<std::string>(key, defaultValue);
}

int FilePreferences::GetInt(const std::string& key, int defaultValue) const
{
    return Get<int>(key, defaultValue);
}

double FilePreferences::GetFloat(const std::string& key, double defaultValue) const
{
    return Get<double>(key, defaultValue);
}

void FilePreferences::Set(const std::string& key, PreferenceValue value)
{
    std::lock_guard lock(_mutex);
    const auto found = _values.find(key);
    if (found != _values.end() && found->second == value && !_unsaved)
    {
        return;
    }
    _values.insert_or_assign(key, std::move(value));
    Persist();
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
    if (!std::isfinite(value))
    {
        throw std::invalid_argument(
            fmt::format("The preference \"{}\" cannot hold {}: only finite reals are stored", key, value));
    }
    Set(key, value);
}

std::optional<std::filesystem::path> FilePreferences::SetAsidePath() const
{
    std::lock_guard lock(_mutex);
    return _setAsidePath;
}

std::string FilePreferences::LastWriteError() const
{
    std::lock_guard lock(_mutex);
    return _lastWriteError;
}

bool FilePreferences::HasUnsavedChanges() const
{
    std::lock_guard lock(_mutex);
    return _unsaved;
}

// Called with the lock held, so that concurrent changes reach the file one after the other and
// the last file written holds every change.
void FilePreferences::Persist()
{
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
        _file.Write(PreferencesFileFormat::Write(_values));
        _unsaved = false;
        _lastWriteError.clear();
    }
    catch (const AtomicFileError& error)
    {
        _lastWriteError = fmt::format("The preferences could not be saved: {}", error.what());
        LogError(_lastWriteError);
    }
}

} // namespace Platform
