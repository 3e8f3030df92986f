#include "platform/system/LanguageTag.h"

namespace Platform
{

std::string LanguageTag::PrimaryLanguage(std::string_view tag)
{
    std::string language;
    for (const char c : tag)
    {
        const bool lower = c >= 'a' && c <= 'z';
        const bool upper = c >= 'A' && c <= 'Z';
        if (!lower && !upper)
        {
            break;
        }
        language += upper ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // ISO 639 codes have two or three letters; anything else ("C", "POSIX") names no language.
    if (language.size() < 2 || language.size() > 3)
    {
        return {};
    }
    return language;
}

} // namespace Platform
