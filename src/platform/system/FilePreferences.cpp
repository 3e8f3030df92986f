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
            _values.Replace(PreferencesFileFormat::Read(*text));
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
    _setAsidePath = _file.SetAsideUnreadable(problem, "the preferences start empty");
    _mayWrite = _setAsidePath.has_value();
}

void FilePreferences::DeleteKey(const std::string& key)
{
    std::lock_guard lock(_writeMutex);
    auto values = _values.Snapshot();
    if (values.erase(key) == 0 && !_unsaved)
    {
        return;
    }
    Persist(std::move(values));
}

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
    if (found != values.end() && found->second == value && !_unsaved)
    {
        return;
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
    if (!std::isfinite(value))
    {
        throw std::invalid_argument(
            fmt::format("The preference \"{}\" cannot hold {}: only finite reals are stored", key, value));
    }
    Set(key, value);
}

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
    const auto text = PreferencesFileFormat::Write(values);
    _values.Replace(std::move(values));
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

} // namespace Platform
