/*
 * Decides which popup is on screen and what follows when it closes. Show either fills the current
 * slot or queues the popup, and ShowOver hides the current one to make room for a priority popup.
 * Hide picks the popup to close and passes it to Close, which destroys it after its hide and then
 * brings back the current popup or takes the next from the queue. The slots and the queue hold
 * weak handles, so popups destroyed elsewhere count as absent.
 */
#include "views/framework/PopupQueue.h"

#include <algorithm>

namespace Views
{

void PopupQueue::Publish(BasePopup& popup, PopupOptions options)
{
    // The serial is raised before use, so the first popup gets 1 and differs from the stream's
    // initial 0.
    _currentPopupStream.SetValue(PopupNodeRef{++_lastSerial, &popup});
    _dim.SetValue(options.Dim);
    _closeOnTapOut.SetValue(options.CloseOnTapOut);
}

ViewTask PopupQueue::Show(BasePopup& popup, DataContainer data)
{
    if (_currentPopup)
    {
        Queued queued{&popup, std::move(data), {}};
        const ViewTask shown = queued.Shown.Task();
        _popupsQueue.push_back(std::move(queued));
        return shown;
    }
    _currentPopup = &popup;
    popup.Initialize(data.get());
    return popup.ShowAsync();
}

ViewTask PopupQueue::ShowOver(BasePopup& popup, DataContainer data)
{
    if (BasePopup* earlier = _priorityPopup.Get())
    {
        // Only one popup fits the slot: the earlier one goes without being seen again.
        earlier->Destroy();
    }
    // The slot is taken before the current popup has hidden, so a Hide during that wait already
    // closes this one.
    _priorityPopup = &popup;
    Platform::UI::NodeHandle<BasePopup> priority(&popup);
    ViewTask currentHidden = ViewTask::Finished();
    if (BasePopup* current = _currentPopup.Get())
    {
        currentHidden = current->HideAsync();
    }
    // The lambda keeps the data alive until Initialize, which gets only a raw pointer. Another
    // ShowOver may destroy this popup during the wait; the handle is then null and nothing is
    // shown.
    return currentHidden.Next(
        [priority, data = std::move(data)]
        {
            BasePopup* shown = priority.Get();
            if (!shown)
            {
                return ViewTask::Finished();
            }
            shown->Initialize(data.get());
            return shown->ShowAsync();
        });
}

ViewTask PopupQueue::Hide()
{
    if (BasePopup* priority = _priorityPopup.Get())
    {
        return Close(priority, true);
    }
    if (BasePopup* current = _currentPopup.Get())
    {
        return Close(current, false);
    }
    return ViewTask::Finished();
}

ViewTask PopupQueue::ShowNextOrUndim()
{
    // Popups destroyed while waiting are dropped here, until a live one is found or the queue runs
    // out.
    while (!_popupsQueue.empty())
    {
        Queued next = std::move(_popupsQueue.front());
        _popupsQueue.pop_front();
        BasePopup* popup = next.Popup.Get();
        if (!popup)
        {
            continue;
        }
        _currentPopup = popup;
        popup->Initialize(next.Data.get());
        const ViewTask shown = popup->ShowAsync();
        // Ties the task that Show returned when the popup was queued to the show that starts only
        // now.
        next.Shown.Follow(shown);
        return shown;
    }
    _dim.SetValue(false);
    return ViewTask::Finished();
}

std::size_t PopupQueue::QueuedCount() const
{
    return static_cast<std::size_t>(std::count_if(_popupsQueue.begin(), _popupsQueue.end(),
                                                  [](const Queued& queued) { return queued.Popup.Get(); }));
}

ViewTask PopupQueue::Close(Platform::UI::NodeHandle<BasePopup> closing, bool priority)
{
    if (_closing.Get() == closing.Get() && _closingTask.IsPending())
    {
        return _closingTask;
    }
    // Recorded before the hide starts, so a Hide called from within it gets this same task.
    _closing = closing;
    ViewTaskSource closed;
    _closingTask = closed.Task();

    // Whether its hide went well or not, the popup goes and the queue moves on.
    const auto moveOn = [this, alive = std::weak_ptr<const int>(_alive), closing, priority, closed]
    {
        if (BasePopup* gone = closing.Get())
        {
            gone->Destroy();
        }
        // The queue may be gone by now, so no member may be touched past this point unless the
        // token is alive. The task still finishes, so that whoever waits on it isn't left hanging.
        if (alive.expired())
        {
            closed.Finish();
            return;
        }
        ViewTask next = ViewTask::Finished();
        if (priority)
        {
            // The popup has just been destroyed, so Get can no longer identify it and the raw
            // pointers are compared. A slot that ShowOver has refilled in the meantime is left
            // alone.
            if (_priorityPopup.Raw() == closing.Raw())
            {
                _priorityPopup.Reset();
            }
            // The current popup kept its slot while covered, so it is shown again without another
            // Initialize.
            if (BasePopup* current = _currentPopup.Get())
            {
                next = current->ShowAsync();
            }
            else
            {
                _dim.SetValue(false);
            }
        }
        else
        {
            if (_currentPopup.Raw() == closing.Raw())
            {
                _currentPopup.Reset();
            }
            next = ShowNextOrUndim();
        }
        // The close ends only when the following show does: with A current and B waiting, the task
        // of Hide finishes once A is destroyed and B has shown.
        closed.Follow(next);
    };
    const ViewTask hidden = closing->HideAsync();
    hidden.LogFailure("Hiding the " + _kind + " " + closing->Name());
    hidden.Then(moveOn, [moveOn](std::exception_ptr) { moveOn(); });
    return _closingTask;
}

} // namespace Views
