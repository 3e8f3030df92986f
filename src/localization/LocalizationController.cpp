/*
 * Keeps one text table in memory, answers lookups from it and replaces it when a language is
 * requested. Initialize must run first for the asset's configuration to apply, since table names
 * and sprite addresses are built from it. Both Initialize and SetLocalizationLanguage go through
 * RequestTable and ApplyTable, sharing a PendingLoad that decides whether a failure is thrown to
 * the caller or raised as an event. Provider callbacks may run during the call or later, so they
 * check that the controller still exists before touching it.
 */
#include "localization/LocalizationController.h"

#include "localization/LocalizationError.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Localization
{

LocalizationController::LocalizationController(LocalizationProviders providers)
    : _builtInResources(std::move(providers.BuiltInResources)), _textsProvider(std::move(providers.Texts)),
      _spritesProvider(std::move(providers.Sprites))
{
    if (!_builtInResources || !_textsProvider)
    {
        throw std::invalid_argument(
            "LocalizationController needs a built-in resources provider and a text provider");
    }
}

void LocalizationController::Initialize()
{
    // Shared with the callbacks because they may run after this call has returned, when a local
    // object would be gone.
    auto pending = std::make_shared<PendingLoad>();
    std::weak_ptr<bool> alive = _alive;
    _builtInResources->GetResourceByKey(
        LocalizationConfig::CONFIG_PATH,
        [this, alive, pending](const TextAsset& asset)
        {
            if (!alive.lock())
            {
                return;
            }
            try
            {
                _config = LocalizationConfig::FromJson(asset);
            }
            catch (const LocalizationError& error)
            {
                Report(*pending, error.what());
                return;
            }
            // Requested from inside the callback because the table name depends on the
            // configuration just read. Keep is used since the language property already starts as
            // English, so there is no change to publish.
            RequestTable(LocalizationLanguage::English, LanguageChange::Keep, pending);
        },
        [this, alive, pending](const std::string& message)
        {
            if (alive.lock())
            {
                Report(*pending, message);
            }
        });
    // Returning normally does not prove that a table is loaded: with a provider that answers
    // later, nothing has failed yet at this point.
    ThrowIfFailed(*pending);
}

std::string LocalizationController::GetLocalizedTextByKey(const std::string& key) const
{
    if (const auto* text = _localizationDictionary.Find(key))
    {
        return *text;
    }
    throw std::invalid_argument(fmt::format("No Localization by key {0} for {1} language.", key,
                                            LocalizationLanguageName(_language.Value())));
}

void LocalizationController::GetLocalizedSpriteByKey(const std::string& key, OnSpriteLoaded onSpriteLoaded)
{
    // The table maps the key to a sprite name, not to a picture, so a missing key throws here
    // before any sprite is requested.
    const auto spriteName = GetLocalizedTextByKey(key);
    if (!_spritesProvider)
    {
        throw std::logic_error(
            fmt::format("No sprite provider is installed for the localized picture {}", key));
    }
    std::weak_ptr<bool> alive = _alive;
    _spritesProvider->GetResourceByKey(_config.SpriteAddress(spriteName), std::move(onSpriteLoaded),
                                       [this, alive](const std::string& message)
                                       {
                                           if (alive.lock())
                                           {
                                               LoadFailed.Raise(message);
                                           }
                                       });
}

void LocalizationController::SetLocalizationLanguage(LocalizationLanguage language)
{
    auto pending = std::make_shared<PendingLoad>();
    RequestTable(language, LanguageChange::Publish, pending);
    ThrowIfFailed(*pending);
}

void LocalizationController::RequestTable(LocalizationLanguage language, LanguageChange change,
                                          const std::shared_ptr<PendingLoad>& pending)
{
    // The name is built before the request counter moves, so a pattern that fails to format leaves
    // an earlier request still in flight as the current one.
    std::string tableName;
    try
    {
        tableName = _config.TextTableName(language);
    }
    catch (const LocalizationError& error)
    {
        Report(*pending, error.what());
        return;
    }
    // Only the latest request is applied: a slow table must not replace the one asked for after it.
    const auto request = ++_latestTableRequest;
    std::weak_ptr<bool> alive = _alive;
    _textsProvider->GetResourceByKey(
        tableName,
        [this, alive, request, language, change, pending](const TextAsset& asset)
        {
            // The alive check must come first, as the counter is a member of the controller. If
            // request 1 is still loading when request 2 is made, the arrival of 1 finds 1 != 2 and
            // is dropped; the failure callback drops its message in the same way.
            if (alive.lock() && request == _latestTableRequest)
            {
                ApplyTable(asset, language, change, pending);
            }
        },
        [this, alive, request, pending](const std::string& message)
        {
            if (alive.lock() && request == _latestTableRequest)
            {
                Report(*pending, message);
            }
        });
}

void LocalizationController::ApplyTable(const TextAsset& asset, LocalizationLanguage language,
                                        LanguageChange change, const std::shared_ptr<PendingLoad>& pending)
{
    try
    {
        // When Parse throws, the assignment never happens, so lookups go on using the previous
        // table.
        _localizationDictionary = LocalizationTable::Parse(asset);
    }
    catch (const LocalizationError& error)
    {
        Report(*pending, error.what());
        return;
    }
    // The table is in place before anyone hears of the new language, so every refresh reads it.
    if (change == LanguageChange::Publish && _language.Value() != language)
    {
        _language.SetValue(language);
    }
    else
    {
        // Setting Deutsch while Deutsch is current lands here: the property would have no new
        // value to announce, yet the texts may differ.
        TableChanged.Raise();
    }
}

// Routes a failure by timing. While the requesting call is on the stack the message is stored, so
// that ThrowIfFailed can throw it outside the provider's callback; afterwards no caller is left to
// catch it and it goes out as an event.
void LocalizationController::Report(PendingLoad& pending, const std::string& message)
{
    if (pending.duringCall)
    {
        pending.failure = message;
    }
    else
    {
        LoadFailed.Raise(message);
    }
}

void LocalizationController::ThrowIfFailed(PendingLoad& pending)
{
    // Cleared before the check, so any callback that still holds this PendingLoad reports through
    // LoadFailed from now on.
    pending.duringCall = false;
    if (pending.failure)
    {
        throw LocalizationError(*pending.failure);
    }
}

} // namespace Localization
