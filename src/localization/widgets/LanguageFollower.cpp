/*
 * Ties a refresh callback to the language for as long as a node is on a stage. StageChanged books
 * Start for the next frame, and Start replaces any old subscriptions with new ones. Stop drops
 * both the wait and the subscriptions, so repeated stage changes never pile up callbacks.
 */
#include "localization/widgets/LanguageFollower.h"

#include "localization/LocalizationController.h"
#include "platform/ui/Node.h"

#include <utility>

namespace Localization
{

LanguageFollower::LanguageFollower(ILocalizationProvider& localizationProvider, Platform::Timers& timers,
                                   std::function<void()> refresh)
    : _localizationProvider(localizationProvider), _timers(timers), _refresh(std::move(refresh))
{
}

void LanguageFollower::StageChanged(Platform::UI::Node& node)
{
    if (node.GetStage() && !node.IsDestroyed())
    {
        // A second stage change before the frame comes replaces the wait instead of adding
        // another.
        _waitingFrame.Cancel();
        _waitingFrame = _timers.NextFrame(node.GetLifetime(), [this] { Start(); });
    }
    else
    {
        Stop();
    }
}

void LanguageFollower::Stop()
{
    _waitingFrame.Cancel();
    _onLanguageChanged.Dispose();
    _onTableChanged.Dispose();
}

void LanguageFollower::Start()
{
    Stop();
    _onLanguageChanged =
        _localizationProvider.Language().Subscribe([this](const LocalizationLanguage&) { _refresh(); });
    // The reload event belongs to the concrete controller; with another provider only language
    // changes refresh.
    if (auto* controller = dynamic_cast<LocalizationController*>(&_localizationProvider))
    {
        _onTableChanged = controller->TableChanged.Subscribe([this] { _refresh(); });
    }
}

} // namespace Localization
