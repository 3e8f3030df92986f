#pragma once

#include "common/ReactiveProperty.h"
#include "platform/ui/NodeHandle.h"
#include "views/framework/BasePopup.h"
#include "views/framework/PopupNodeRef.h"
#include "views/framework/PopupOptions.h"
#include "views/framework/ViewTask.h"

#include <cstdint>
#include <deque>
#include <memory>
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
    using DataContainer = std::shared_ptr<const IViewDataContainer>;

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
    bool IsQueueEmpty() const;

    // The observables.
    const Common::IReadOnlyReactiveProperty<PopupNodeRef>& CurrentPopup() const
    {
        return _currentPopupStream;
    }
    const Common::IReadOnlyReactiveProperty<bool>& Dim() const { return _dim; }
    const Common::IReadOnlyReactiveProperty<bool>& CloseOnTapOut() const { return _closeOnTapOut; }

    // What is there, for tests and diagnostics.
    BasePopup* Current() const { return _currentPopup.Get(); }
    BasePopup* Priority() const { return _priorityPopup.Get(); }
    std::size_t QueuedCount() const;

private:
    struct Queued
    {
        Platform::UI::NodeHandle<BasePopup> Popup;
        DataContainer Data;
        ViewTaskSource Shown;
    };

    BasePopup* MakeAndPublish(const std::string& popupName, PopupOptions options);
    ViewTask ShowNextOrUndim();
    ViewTask Close(Platform::UI::NodeHandle<BasePopup> closing, bool priority);

    const Platform::UI::TemplateRegistry& _templates;
    Platform::UI::Node& _popupsLayer;
    EventSystemManager& _eventSystemManager;
    std::deque<Queued> _popupsQueue;
    Common::ReactiveProperty<PopupNodeRef> _currentPopupStream;
    Common::ReactiveProperty<bool> _closeOnTapOut{false};
    Common::ReactiveProperty<bool> _dim{false};
    Platform::UI::NodeHandle<BasePopup> _currentPopup;
    Platform::UI::NodeHandle<BasePopup> _priorityPopup;
    std::uint64_t _lastSerial = 0;
    // The popup being closed and the task of that close.
    Platform::UI::NodeHandle<BasePopup> _closing;
    ViewTask _closingTask;
};

} // namespace Views
