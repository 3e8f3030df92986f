#pragma once

#include <string_view>

namespace Views::Popups
{

// The languages the settings popup offers, numbered as the stored interface language.
enum class Languages
{
    English = 0,
    French = 1,
    German = 2,
    Spanish = 3,
};

inline constexpr int LanguagesCount = 4;

// The enumerator's name, which the settings popup shows as the language's label.
std::string_view LanguagesName(Languages language);

// The language of a stored number; a number outside 0..3 reads as English.
Languages LanguagesFromNumber(int number);

// The next or previous language, going round from Spanish to English and back.
Languages NextLanguage(Languages language);
Languages PreviousLanguage(Languages language);

} // namespace Views::Popups
