/*
 * Maps a language to its fixed name, and a stored number back to a language.
 */
#include "localization/LocalizationLanguage.h"

namespace Localization
{

std::string_view LocalizationLanguageName(LocalizationLanguage language)
{
    switch (language)
    {
    case LocalizationLanguage::English:
        return "English";
    case LocalizationLanguage::French:
        return "French";
    case LocalizationLanguage::Deutsch:
        return "Deutsch";
    case LocalizationLanguage::Spain:
        return "Spain";
    }
    // Reached only by a value cast from a number that no enumerator has.
    return "Unknown";
}

std::optional<LocalizationLanguage> LocalizationLanguageFromNumber(int number)
{
    // Comparing with the listed languages makes 4 or -1 give none, never an invalid enumerator.
    for (const auto language : AllLocalizationLanguages)
    {
        if (static_cast<int>(language) == number)
        {
            return language;
        }
    }
    return std::nullopt;
}

} // namespace Localization
