#pragma once

#include "platform/system/ISystemLocale.h"

#include <string>

namespace Platform
{

// A device language fixed when created: for tests and for tools with no device to ask.
class FixedSystemLocale : public ISystemLocale
{
public:
    // The tag is normalised as a device's would be ("de_DE" reads as "de").
    explicit FixedSystemLocale(const std::string& tag = {});

    std::string LanguageCode() const override { return _languageCode; }

private:
    std::string _languageCode;
};

} // namespace Platform
