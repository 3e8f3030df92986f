/*
 * Holds the preferences in one map, with _mutex taken for the length of each operation. The typed
 * getters share Get and the typed setters share Set, so a key has one value whose kind is that of
 * the last write. Snapshot and Replace move the whole map out and in for a caller that edits a
 * copy.
 */
#include "platform/system/MemoryPreferences.h"

namespace Platform
{

bool MemoryPreferences::HasKey(const std::string& key) const
{
    std::lock_guard lock(_mutex);
    return _values.contains(key);
}

void MemoryPreferences::DeleteKey(const std::string& key)
{
    std::lock_guard lock(_mutex);
    _values.erase(key);
}

template <typename T> T MemoryPreferences::Get(const std::string& key, const T& defaultValue) const
{
    std::lock_guard lock(_mutex);
    const auto found = _values.find(key);
    if (found == _values.end())
    {
        return defaultValue;
    }
    // get_if gives null when the key holds another kind: an integer read through GetFloat yields
    // the default, not a converted number.
    if (const T* value = std::get_if<T>(&found->second))
    {
        return *value;
    }
    return defaultValue;
}

std::string MemoryPreferences::GetString(const std::string& key, const std::string& defaultValue) const
{
    return Get<std::string>(key, defaultValue);
}

int MemoryPreferences::GetInt(const std::string& key, int defaultValue) const
{
    return Get<int>(key, defaultValue);
}

double MemoryPreferences::GetFloat(const std::string& key, double defaultValue) const
{
    return Get<double>(key, defaultValue);
}

void MemoryPreferences::Set(const std::string& key, PreferenceValue value)
{
    std::lock_guard lock(_mutex);
    _values.insert_or_assign(key, std::move(value));
}

void MemoryPreferences::SetString(const std::string& key, const std::string& value)
{
    Set(key, value);
}
void MemoryPreferences::SetInt(const std::string& key, int value)
{
    Set(key, value);
}
void MemoryPreferences::SetFloat(const std::string& key, double value)
{
    Set(key, value);
}

// The lock is released on return, so a caller that edits the copy and hands it to Replace needs a
// lock of its own around both, or changes made in between are lost.
std::map<std::string, PreferenceValue> MemoryPreferences::Snapshot() const
{
    std::lock_guard lock(_mutex);
    return _values;
}

void MemoryPreferences::Replace(std::map<std::string, PreferenceValue> values)
{
    std::lock_guard lock(_mutex);
    _values = std::move(values);
}

} // namespace Platform
