#pragma once

#include <string>

namespace Platform
{

// The device's system language, which picks the interface language until the user chooses one.
class ISystemLocale
{
public:
    virtual ~ISystemLocale() = default;

    // The ISO 639 code of the user's preferred language in lower case ("fr", "de", "es", "en"),
    // empty when the device does not say.
    virtual std::string LanguageCode() const = 0;
};

} // namespace Platform
