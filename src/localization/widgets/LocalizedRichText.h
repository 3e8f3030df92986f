#pragma once

#include "localization/widgets/LocalizedText.h"

namespace Localization
{

// A localized label whose text carries tags (<b>, <color=#RRGGBB>, <size=N>): the rules pages,
// the result lines with coloured scores.
class LocalizedRichText : public LocalizedText
{
public:
    LocalizedRichText(std::string name, ILocalizationProvider& localizationProvider, Platform::Timers& timers,
                      std::string localizationKey = {});
};

} // namespace Localization
