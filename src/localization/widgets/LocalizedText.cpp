#include "localization/widgets/LocalizedText.h"

#include "localization/LocalizationController.h"
#include "localization/LocalizedTextFormat.h"

#include <iostream>
#include <stdexcept>

namespace Localization
{

LocalizedText::LocalizedText(std::string name, ILocalizationProvider& localizationProvider,
                             Platform::Timers& timers, std::string localizationKey)
    : Label(std::move(name)), _localizationProvider(localizationProvider), _timers(timers),
      _localizationKey(std::move(localizationKey))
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
        if (const auto shown = LocalizedTextFormat::Compose(text, _parameters))
        {
            SetText(*shown);
        }
    }
    catch (const std::invalid_argument& error)
    {
        // A text missing from a table must not take the interface down with it.
        std::cerr << Name() << ": " << error.what() << '\n';
    }
}

void LocalizedText::OnStageChanged()
{
    Label::OnStageChanged();
    if (GetStage() && !IsDestroyed())
    {
        // One frame later, so that whatever sets up the words this frame has done so.
        _waitingFrame.Cancel();
        _waitingFrame = _timers.NextFrame(GetLifetime(), [this] { StartFollowing(); });
    }
    else
    {
        StopFollowing();
    }
}

void LocalizedText::OnDestroy()
{
    StopFollowing();
    Label::OnDestroy();
}

void LocalizedText::StartFollowing()
{
    StopFollowing();
    _onLanguageChanged =
        _localizationProvider.Language().Subscribe([this](const LocalizationLanguage&) { Refresh(); });
    if (auto* controller = dynamic_cast<LocalizationController*>(&_localizationProvider))
    {
        _onTableChanged = controller->TableChanged.Subscribe([this] { Refresh(); });
    }
}

void LocalizedText::StopFollowing()
{
    _waitingFrame.Cancel();
    _onLanguageChanged.Dispose();
    _onTableChanged.Dispose();
}

} // namespace Localization
