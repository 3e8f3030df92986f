#include "platform/locale/SdlSystemLocale.h"

#include "platform/system/LanguageTag.h"

#include <SDL.h>

namespace Platform
{

SdlSystemLocale::SdlSystemLocale()
{
    Refresh();
}

void SdlSystemLocale::Refresh()
{
    _languageCode.clear();
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr)
    {
        return; // the device does not say: the game falls back to English
    }
    for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale)
    {
        _languageCode = LanguageTag::PrimaryLanguage(locale->language);
        if (!_languageCode.empty())
        {
            break;
        }
    }
    SDL_free(locales);
}

} // namespace Platform
