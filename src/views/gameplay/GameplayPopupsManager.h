#pragma once

#include "platform/ui/NodeHandle.h"
#include "views/framework/PopupQueue.h"

#include <string>

namespace Platform::UI
{
class Node;
class TemplateRegistry;
} // namespace Platform::UI

namespace Views
{
class EventSystemManager;
}

namespace Views::Gameplay
{

// The popups of one gameplay table (bidding, round result, game result): at most one current
// popup, the others waiting in a first-in first-out queue, and a priority slot for a popup shown
// over the current one. Popups are made from "Popups/" + their class name inside the table view
// and destroyed once hidden. One per table, dying with it, so the queued popups of a discarded
// table are never shown. Main thread only.
class GameplayPopupsManager
{
public:
    static constexpr const char* TableViewName = "TableView";

    static std::string TemplatePath(const std::string& popupName) { return "Popups/" + popupName; }

    // Popups go into the table view, which is looked for below sceneRoot when it is not known yet.
    GameplayPopupsManager(const Platform::UI::TemplateRegistry& templates, Platform::UI::Node& sceneRoot,
                          EventSystemManager& eventSystemManager);

    // Makes the popup in the table, publishes its node on CurrentPopup, then options.Dim and
    // options.CloseOnTapOut. With a popup current it waits in the queue (neither initialised nor
    // shown); otherwise it becomes current, is initialised with no data and shown. The task
    // finishes when it has shown; a missing template fails it (and is written to the error log).
    template <typename TPopup> ViewTask ShowPopup(PopupOptions options)
    {
        return ShowPopup(TPopup::ViewName, options);
    }
    ViewTask ShowPopup(const std::string& popupName, PopupOptions options);

    // Makes and publishes the popup without a parent in the table (it goes to the front of the
    // scene), hides the current one (which stays current), then shows this one over it.
    template <typename TPopup> ViewTask ShowPriorityPopup(PopupOptions options)
    {
        return ShowPriorityPopup(TPopup::ViewName, options);
    }
    ViewTask ShowPriorityPopup(const std::string& popupName, PopupOptions options);

    // Closes the priority popup (and shows the current one again), or else the current popup (and
    // shows the next in the queue). With nothing left, publishes false on Dim. Without a current
    // popup nothing happens.
    ViewTask HidePopup();

    // The observables.
    const Common::IReadOnlyReactiveProperty<PopupNodeRef>& CurrentPopup() const
    {
        return _queue.CurrentPopup();
    }
    const Common::IReadOnlyReactiveProperty<bool>& Dim() const { return _queue.Dim(); }
    const Common::IReadOnlyReactiveProperty<bool>& CloseOnTapOut() const { return _queue.CloseOnTapOut(); }

    // The parent of new popups: the table view, which announces itself when it is made.
    void SetViewContainer(Platform::UI::Node& tableView) { _viewContainer = &tableView; }
    Platform::UI::Node* ViewContainer();

    // What is there, for tests and diagnostics.
    BasePopup* Current() const { return _queue.Current(); }
    BasePopup* Priority() const { return _queue.Priority(); }
    std::size_t QueuedCount() const { return _queue.QueuedCount(); }

private:
    BasePopup& MakeAndPublish(const std::string& popupName, PopupOptions options, Platform::UI::Node& parent);

    const Platform::UI::TemplateRegistry& _templates;
    Platform::UI::Node& _sceneRoot;
    // Held for the popups that would switch input off while they move; none does yet.
    EventSystemManager& _eventSystemManager;
    Platform::UI::NodeHandle<Platform::UI::Node> _viewContainer;
    PopupQueue _queue{"table popup"};
};

} // namespace Views::Gameplay
