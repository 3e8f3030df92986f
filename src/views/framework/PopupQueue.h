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

namespace Views
{

// The queueing rule of a popup manager, apart from where its popups are made: at most one current
// popup, the others waiting first in first out (placed, but neither initialised nor shown), and
// one priority slot for a popup that goes over the current one. A closed popup is destroyed. The
// application's popups and each table's popups keep their own queue. Main thread only.
class PopupQueue
{
public:
    using DataContainer = std::shared_ptr<const IViewDataContainer>;

    // kind names the popups in the error log ("popup", "table popup").
    explicit PopupQueue(std::string kind) : _kind(std::move(kind)) {}

    // Publishes a just-made popup's node on CurrentPopup, then the options' Dim and CloseOnTapOut.
    void Publish(BasePopup& popup, PopupOptions options);

    // With a popup current, the new one waits in the queue; otherwise it becomes current, is
    // initialised with data and shown. The task finishes when it has shown.
    ViewTask Show(BasePopup& popup, DataContainer data);

    // Hides the current popup (which stays current), then initialises and shows this one in the
    // priority slot. A priority popup already there is destroyed first, unseen.
    ViewTask ShowOver(BasePopup& popup, DataContainer data);

    // Closes the priority popup (and shows the current one again), or else the current popup (and
    // shows the next in the queue); with nothing left, publishes false on Dim. With neither on
    // screen nothing happens. While a popup is closing, a second call returns the same task, so
    // that one press closes one popup.
    ViewTask Hide();

    // Makes the next waiting popup current and shows it, or with none publishes false on Dim.
    ViewTask ShowNextOrUndim();

    // True when no popup is on screen: none current and none in the priority slot.
    bool IsEmpty() const { return !_currentPopup && !_priorityPopup; }
    BasePopup* Current() const { return _currentPopup.Get(); }
    BasePopup* Priority() const { return _priorityPopup.Get(); }
    std::size_t QueuedCount() const;

    const Common::IReadOnlyReactiveProperty<PopupNodeRef>& CurrentPopup() const
    {
        return _currentPopupStream;
    }
    const Common::IReadOnlyReactiveProperty<bool>& Dim() const { return _dim; }
    const Common::IReadOnlyReactiveProperty<bool>& CloseOnTapOut() const { return _closeOnTapOut; }

private:
    struct Queued
    {
        Platform::UI::NodeHandle<BasePopup> Popup;
        DataContainer Data;
        ViewTaskSource Shown;
    };

    ViewTask Close(Platform::UI::NodeHandle<BasePopup> closing, bool priority);

    std::string _kind;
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
    // A hide that finishes after its queue went (with its table) finds it gone.
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

} // namespace Views
