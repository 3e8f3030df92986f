#pragma once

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

// The application's popups: at most one current popup, any number waiting in a first-in
// first-out queue, and one priority slot for a popup that goes over the current one. Popups are
// made from "Popups/" + their class name (a popup class names itself in ViewName), placed in the
// popup layer, and destroyed once hidden. One per scene; main thread only.
//
// What the popup layer's view follows: CurrentPopup (each new popup's node), Dim and
// CloseOnTapOut.
class PopupsManager
{
public:
    using DataContainer = PopupQueue::DataContainer;

    static std::string TemplatePath(const std::string& popupName) { return "Popups/" + popupName; }

    // Popups are made under popupsLayer, until the popup layer's view takes them into its container.
    PopupsManager(const Platform::UI::TemplateRegistry& templates, Platform::UI::Node& popupsLayer,
                  EventSystemManager& eventSystemManager);

    // Makes the popup and publishes its node, then the options' Dim, then their CloseOnTapOut.
    // With a popup current it waits in the queue (placed, but neither initialised nor shown);
    // otherwise it becomes current, is initialised with data and shown. The task finishes when it
    // has shown; a missing template fails it (and is written to the error log).
    template <typename TPopup> ViewTask ShowPopup(PopupOptions options = {}, DataContainer data = nullptr)
    {
        return ShowPopup(TPopup::ViewName, options, std::move(data));
    }
    ViewTask ShowPopup(const std::string& popupName, PopupOptions options = {}, DataContainer data = nullptr);

    // Makes and publishes the popup as ShowPopup does; hides the current popup (which stays
    // current), then initialises and shows this one in the priority slot. A priority popup
    // already there is hidden and destroyed first.
    template <typename TPopup>
    ViewTask ShowPriorityPopup(PopupOptions options = {}, DataContainer data = nullptr)
    {
        return ShowPriorityPopup(TPopup::ViewName, options, std::move(data));
    }
    ViewTask ShowPriorityPopup(const std::string& popupName, PopupOptions options = {},
                               DataContainer data = nullptr);

    // Closes the priority popup (and shows the current one again), or else the current popup
    // (and shows the next in the queue). With nothing left, publishes false on Dim. The task
    // finishes when that is done. While a popup is already closing, a second call does nothing
    // more (it returns the same task), so that one press closes one popup.
    ViewTask HidePopup();

    // True when no popup is on screen: none current and none in the priority slot.
    bool IsQueueEmpty() const { return _queue.IsEmpty(); }

    // The observables.
    const Common::IReadOnlyReactiveProperty<PopupNodeRef>& CurrentPopup() const
    {
        return _queue.CurrentPopup();
    }
    const Common::IReadOnlyReactiveProperty<bool>& Dim() const { return _queue.Dim(); }
    const Common::IReadOnlyReactiveProperty<bool>& CloseOnTapOut() const { return _queue.CloseOnTapOut(); }

    // What is there, for tests and diagnostics.
    BasePopup* Current() const { return _queue.Current(); }
    BasePopup* Priority() const { return _queue.Priority(); }
    std::size_t QueuedCount() const { return _queue.QueuedCount(); }

private:
    BasePopup& MakeAndPublish(const std::string& popupName, PopupOptions options);

    const Platform::UI::TemplateRegistry& _templates;
    Platform::UI::Node& _popupsLayer;
    EventSystemManager& _eventSystemManager;
    PopupQueue _queue{"popup"};
};

} // namespace Views
