/*
 * Turns a key and its parameters into label text: Refresh looks the text up, composes it with the
 * parameters and sets the result. The setters call Refresh directly, and the follower calls it on
 * language events between joining and leaving the stage.
 */
#include "localization/widgets/LocalizedText.h"

#include "localization/LocalizedTextFormat.h"
#include "log/Log.h"

#include <stdexcept>

namespace Localization
{

// The follower is the last member, so it is built after the key and parameters that its callback
// reads and destroyed before them.
LocalizedText::LocalizedText(std::string name, ILocalizationProvider& localizationProvider,
                             Platform::Timers& timers, std::string localizationKey)
    : Label(std::move(name)), _localizationProvider(localizationProvider),
      _localizationKey(std::move(localizationKey)),
      _follower(localizationProvider, timers, [this] { Refresh(); })
{
}

void LocalizedText::SetLocalizationKey(std::string key)
{
    _localizationKey = std::move(key);
    if (IsFollowingLanguage())
    {
        Refresh();
    }
}

void LocalizedText::SetParameters(std::vector<LocalizedTextParameter> parameters)
{
    _parameters = std::move(parameters);
    // Unlike a new key, new parameters refresh even when the label is not following the language.
    Refresh();
}

void LocalizedText::Refresh()
{
    if (_localizationKey.empty())
    {
        return;
    }
    try
    {
        const std::string text = _localizationProvider.GetLocalizedTextByKey(_localizationKey);
        // When Compose gives nothing, the label keeps what it shows.
        if (const auto shown = LocalizedTextFormat::Compose(text, _parameters))
        {
            SetText(*shown);
        }
    }
    catch (const std::invalid_argument& error)
    {
        // A text missing from a table must not take the interface down with it.
        Log::Error("{}: {}", Name(), error.what());
    }
}

void LocalizedText::OnStageChanged()
{
    Label::OnStageChanged();
    _follower.StageChanged(*this);
}

void LocalizedText::OnDestroy()
{
    _follower.Stop();
    Label::OnDestroy();
}

} // namespace Localization
