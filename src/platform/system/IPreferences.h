#pragma once

#include <string>

namespace Platform
{

// The persisted key-value preferences of the application. A key holds one value of one kind
// (text, integer or real); reading a key that is absent, or that holds another kind, gives the
// default. Every write is persisted at once.
class IPreferences
{
public:
    virtual ~IPreferences() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual double GetFloat(const std::string& key, double defaultValue = 0.0) const = 0;

    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, double value) = 0;
};

} // namespace Platform
