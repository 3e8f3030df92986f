#pragma once

#include "platform/system/IPreferences.h"
#include "platform/system/PreferenceValue.h"

#include <map>
#include <mutex>

namespace Platform
{

// Preferences held in memory only: for tests and for tools that must not touch the user's files.
// Safe to use from several threads.
class MemoryPreferences : public IPreferences
{
public:
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;

    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    double GetFloat(const std::string& key, double defaultValue = 0.0) const override;

    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, double value) override;

    // Everything stored, for saving elsewhere or for inspection in tests.
    std::map<std::string, PreferenceValue> Snapshot() const;
    void Replace(std::map<std::string, PreferenceValue> values);

private:
    template <typename T> T Get(const std::string& key, const T& defaultValue) const;
    void Set(const std::string& key, PreferenceValue value);

    mutable std::mutex _mutex;
    std::map<std::string, PreferenceValue> _values;
};

} // namespace Platform
