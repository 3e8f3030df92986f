/*
 * Reduces the tag to its language once, when created; "C" gives an empty code.
 */
#include "platform/system/FixedSystemLocale.h"

#include "platform/system/LanguageTag.h"

namespace Platform
{

FixedSystemLocale::FixedSystemLocale(const std::string& tag)
    : _languageCode(LanguageTag::PrimaryLanguage(tag))
{
}

} // namespace Platform
