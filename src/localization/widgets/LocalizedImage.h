#pragma once

#include "common/Subscription.h"
#include "localization/ILocalizationProvider.h"
#include "platform/ui/Picture.h"

#include <memory>
#include <string>

namespace Localization
{

// A picture with words in it: the sprite of the current language for its key, from the
// localization atlas, changed at every change of language. Follows the language while on the
// stage; a key or sprite that cannot be had leaves the picture as it is and is written to the
// error log.
class LocalizedImage : public Platform::UI::Picture
{
public:
    LocalizedImage(std::string name, ILocalizationProvider& localizationProvider,
                   std::string localizationKey = {});

    const std::string& LocalizationKey() const { return _localizationKey; }
    void SetLocalizationKey(std::string key);

    // Asks for the key's sprite now.
    void Refresh();
    bool IsFollowingLanguage() const { return _onLanguageChanged.IsActive(); }

protected:
    void OnStageChanged() override;
    void OnDestroy() override;

private:
    ILocalizationProvider& _localizationProvider;
    std::string _localizationKey;
    Common::Subscription _onLanguageChanged;
    // Sprites that arrive after the picture has gone find this expired.
    std::shared_ptr<LocalizedImage*> _self = std::make_shared<LocalizedImage*>(this);
    // Only the latest request may change the picture.
    unsigned long _request = 0;
};

} // namespace Localization
