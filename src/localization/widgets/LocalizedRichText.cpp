/*
 * Builds a LocalizedText and then switches its markup to rich; key, parameters and language
 * handling stay with the base class.
 */
#include "localization/widgets/LocalizedRichText.h"

namespace Localization
{

LocalizedRichText::LocalizedRichText(std::string name, ILocalizationProvider& localizationProvider,
                                     Platform::Timers& timers, std::string localizationKey)
    : LocalizedText(std::move(name), localizationProvider, timers, std::move(localizationKey))
{
    SetMarkup(Platform::TextMarkup::Rich);
}

} // namespace Localization
