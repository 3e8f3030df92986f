#pragma once

#include "localization/LocalizationLanguage.h"
#include "localization/LocalizedSprite.h"

#include "common/ReactiveProperty.h"

#include <functional>
#include <string>

namespace Localization
{

// The words of the interface: what views and widgets ask for texts and localized pictures.
// Main thread only.
class ILocalizationProvider
{
public:
    using OnSpriteLoaded = std::function<void(const LocalizedSprite&)>;

    virtual ~ILocalizationProvider() = default;

    // The current language; a new subscriber gets it at once, then every change. It changes only
    // once the new language's table is in place, so a refresh on it reads the new texts.
    virtual const Common::IReadOnlyReactiveProperty<LocalizationLanguage>& Language() const = 0;

    // The text of key in the current table. A key the table lacks throws std::invalid_argument
    // "No Localization by key {key} for {language} language.".
    virtual std::string GetLocalizedTextByKey(const std::string& key) const = 0;

    // Looks up the sprite name of key (same error as above) and hands the atlas sprite of that
    // name to onSpriteLoaded, at once or later on the main thread.
    virtual void GetLocalizedSpriteByKey(const std::string& key, OnSpriteLoaded onSpriteLoaded) = 0;

    // Loads the table of language, then publishes the language.
    virtual void SetLocalizationLanguage(LocalizationLanguage language) = 0;
};

} // namespace Localization
