#pragma once

#include "common/Subscription.h"
#include "platform/loop/Timers.h"

#include <functional>

namespace Platform::UI
{
class Node;
}

namespace Localization
{

class ILocalizationProvider;

// How a localized text widget follows the language: once its node is on the stage it waits one
// frame (so that whatever sets up the words this frame has done so), then refreshes at once and
// again at every change of language and every reload of the table; off the stage, or destroyed,
// it stops.
class LanguageFollower
{
public:
    LanguageFollower(ILocalizationProvider& localizationProvider, Platform::Timers& timers,
                     std::function<void()> refresh);

    // The widget's node has joined or left a stage (its OnStageChanged).
    void StageChanged(Platform::UI::Node& node);
    void Stop();
    bool IsFollowing() const { return _onLanguageChanged.IsActive(); }

private:
    void Start();

    ILocalizationProvider& _localizationProvider;
    Platform::Timers& _timers;
    std::function<void()> _refresh;
    Common::Subscription _onLanguageChanged;
    Common::Subscription _onTableChanged;
    Platform::TimerHandle _waitingFrame;
};

} // namespace Localization
