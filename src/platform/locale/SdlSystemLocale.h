#pragma once

#include "platform/system/ISystemLocale.h"

#include <string>

namespace Platform
{

// The device's language as SDL reports it: the first of the user's preferred locales. Read when
// created; the application calls Refresh() when SDL announces a change of locale.
class SdlSystemLocale : public ISystemLocale
{
public:
    SdlSystemLocale();

    std::string LanguageCode() const override { return _languageCode; }
    void Refresh();

private:
    std::string _languageCode;
};

} // namespace Platform
