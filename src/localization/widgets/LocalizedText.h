#pragma once

#include "localization/ILocalizationProvider.h"
#include "localization/LocalizedTextParameter.h"
#include "localization/widgets/LanguageFollower.h"
#include "platform/loop/Timers.h"
#include "platform/ui/Label.h"

#include <string>
#include <vector>

namespace Localization
{

// A label whose text is the current language's text of its key, refreshed at every change of
// language (and when the table is reloaded). A text with placeholders ({0}, {1}…) waits for
// its parameters: until SetParameters the label is left as it is.
//
// Once on the stage it waits one frame, then follows the language; off the stage it stops. A key
// that the table lacks leaves the label as it is and is written to the error log.
class LocalizedText : public Platform::UI::Label
{
public:
    LocalizedText(std::string name, ILocalizationProvider& localizationProvider, Platform::Timers& timers,
                  std::string localizationKey = {});

    // The key; setting another one refreshes at once while the label follows the language.
    const std::string& LocalizationKey() const { return _localizationKey; }
    void SetLocalizationKey(std::string key);

    // The values for the text's placeholders; refreshes.
    void SetParameters(std::vector<LocalizedTextParameter> parameters);
    const std::vector<LocalizedTextParameter>& Parameters() const { return _parameters; }

    // Shows the current text of the key now.
    void Refresh();
    bool IsFollowingLanguage() const { return _follower.IsFollowing(); }

protected:
    void OnStageChanged() override;
    void OnDestroy() override;

private:
    ILocalizationProvider& _localizationProvider;
    std::string _localizationKey;
    std::vector<LocalizedTextParameter> _parameters;
    LanguageFollower _follower;
};

} // namespace Localization
