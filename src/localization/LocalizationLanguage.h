#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Localization
{

// The four languages of the game. The numbers are stored in the preferences and shared with the
// settings popup; the enumerator names form the text tables' names ("Localization(Deutsch)").
enum class LocalizationLanguage
{
    English = 0,
    French = 1,
    Deutsch = 2,
    Spain = 3,
};

inline constexpr std::array<LocalizationLanguage, 4> AllLocalizationLanguages = {
    LocalizationLanguage::English, LocalizationLanguage::French, LocalizationLanguage::Deutsch,
    LocalizationLanguage::Spain};

// The enumerator's name, as error messages and table names use it.
std::string_view LocalizationLanguageName(LocalizationLanguage language);

// The language stored under a number; none for a number outside 0..3.
std::optional<LocalizationLanguage> LocalizationLanguageFromNumber(int number);

} // namespace Localization
