#pragma once

#include <string>
#include <string_view>

namespace Platform
{

// Language tags as systems report them ("fr", "fr_FR.UTF-8", "de-DE", "ES").
class LanguageTag
{
public:
    // The language part in lower case ("fr", "de", "es"); empty for a tag with no language
    // ("C", "POSIX", "").
    static std::string PrimaryLanguage(std::string_view tag);
};

} // namespace Platform
