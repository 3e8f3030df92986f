#pragma once

#include "localization/ILocalizationProvider.h"
#include "localization/LocalizationConfig.h"
#include "localization/LocalizationTable.h"
#include "localization/TextAsset.h"

#include "common/Event.h"
#include "common/ReactiveProperty.h"

#include <memory>
#include <optional>
#include <string>

namespace Localization
{

using ITextResourceProvider = IResourceProvider<std::string, TextAsset>;

// The providers the controller reads from, chosen by the installer for the resource location.
struct LocalizationProviders
{
    std::shared_ptr<ITextResourceProvider> BuiltInResources; // the configuration asset
    std::shared_ptr<ITextResourceProvider> Texts;            // the text tables ("locTextProvider")
    std::shared_ptr<ISpriteResourceProvider>
        Sprites; // localized pictures ("locSpriteProvider"); may be empty
};

// Loads the current language's text table and answers key lookups for every view. A table that
// cannot be had (missing, not a JSON object of strings) leaves the previous table and language
// in place. Main thread only.
class LocalizationController final : public ILocalizationProvider
{
public:
    explicit LocalizationController(LocalizationProviders providers);
    ~LocalizationController() override = default;
    LocalizationController(const LocalizationController&) = delete;
    LocalizationController& operator=(const LocalizationController&) = delete;

    // Start-up: reads "LocalizationConfig" from the built-in resources, then the English table.
    // What fails while this call runs throws LocalizationError; a table arriving later that
    // fails is reported on LoadFailed.
    void Initialize();

    // ILocalizationProvider.
    const Common::IReadOnlyReactiveProperty<LocalizationLanguage>& Language() const override
    {
        return _language;
    }
    std::string GetLocalizedTextByKey(const std::string& key) const override;
    void GetLocalizedSpriteByKey(const std::string& key, OnSpriteLoaded onSpriteLoaded) override;
    // Throws LocalizationError when the table fails while this call runs (built-in resources);
    // loaded by address, the language is published when its table has arrived, and only the
    // latest request is applied.
    void SetLocalizationLanguage(LocalizationLanguage language) override;

    // What is in use: the configuration (the defaults until Initialize has read the asset) and
    // the current table.
    const LocalizationConfig& Config() const { return _config; }
    const LocalizationTable& Table() const { return _localizationDictionary; }

    // A table or sprite that arrived after the call that asked for it and could not be used; the
    // message names the asset.
    Common::Event<const std::string&> LoadFailed;
    // The table was replaced while the language stayed the same (the first table at start-up, or
    // the same language set again): widgets that show texts refresh on this and on Language.
    Common::Event<> TableChanged;

private:
    // One request and its failure: reported to the caller while the call runs, later on LoadFailed.
    struct PendingLoad
    {
        bool duringCall = true;
        std::optional<std::string> failure;
    };
    enum class LanguageChange
    {
        Keep,
        Publish,
    };

    void RequestTable(LocalizationLanguage language, LanguageChange change,
                      const std::shared_ptr<PendingLoad>& pending);
    void ApplyTable(const TextAsset& asset, LocalizationLanguage language, LanguageChange change,
                    const std::shared_ptr<PendingLoad>& pending);
    void Report(PendingLoad& pending, const std::string& message);
    static void ThrowIfFailed(PendingLoad& pending);

    std::shared_ptr<ITextResourceProvider> _builtInResources;
    std::shared_ptr<ITextResourceProvider> _textsProvider;
    std::shared_ptr<ISpriteResourceProvider> _spritesProvider;
    LocalizationConfig _config;
    LocalizationTable _localizationDictionary;
    Common::ReactiveProperty<LocalizationLanguage> _language{LocalizationLanguage::English};
    unsigned long _latestTableRequest = 0;
    // Callbacks that arrive after the controller is gone find this expired and do nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Localization
