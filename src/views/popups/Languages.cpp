/*
 * Maps the settings popup's languages to labels and stored numbers, and steps through them in a
 * ring.
 */
#include "views/popups/Languages.h"

#include <array>

namespace Views::Popups
{

namespace
{
constexpr std::array<std::string_view, LanguagesCount> Names = {"English", "French", "German", "Spanish"};

Languages Wrapped(int number)
{
    // The remainder keeps the sign in C++: for -1 it is -1, and adding 4 gives 3, Spanish. For 4
    // the result is 0, English.
    return static_cast<Languages>(((number % LanguagesCount) + LanguagesCount) % LanguagesCount);
}
} // namespace

std::string_view LanguagesName(Languages language)
{
    return Names.at(static_cast<std::size_t>(LanguagesFromNumber(static_cast<int>(language))));
}

Languages LanguagesFromNumber(int number)
{
    return number >= 0 && number < LanguagesCount ? static_cast<Languages>(number) : Languages::English;
}

Languages NextLanguage(Languages language)
{
    return Wrapped(static_cast<int>(language) + 1);
}

Languages PreviousLanguage(Languages language)
{
    return Wrapped(static_cast<int>(language) - 1);
}

} // namespace Views::Popups
