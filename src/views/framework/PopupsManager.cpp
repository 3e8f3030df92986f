#include "views/framework/PopupsManager.h"

#include "platform/ui/TemplateRegistry.h"
#include "views/framework/EventSystemManager.h"

#include <algorithm>

namespace Views
{

PopupsManager::PopupsManager(const Platform::UI::TemplateRegistry& templates, Platform::UI::Node& popupsLayer,
                             EventSystemManager& eventSystemManager)
    : _templates(templates), _popupsLayer(popupsLayer), _eventSystemManager(eventSystemManager)
{
}

ViewTask PopupsManager::ShowPopup(const std::string& popupName, PopupOptions options, DataContainer data)
{
    return ViewTask::Run(
               [&]
               {
                   BasePopup* popup = MakeAndPublish(popupName, options);
                   if (_currentPopup)
                   {
                       Queued queued{popup, std::move(data), {}};
                       const ViewTask shown = queued.Shown.Task();
                       _popupsQueue.push_back(std::move(queued));
                       return shown;
                   }
                   _currentPopup = popup;
                   popup->Initialize(data.get());
                   return popup->ShowAsync();
               })
        .LogFailure("Showing the popup " + popupName);
}

ViewTask PopupsManager::ShowPriorityPopup(const std::string& popupName, PopupOptions options,
                                          DataContainer data)
{
    return ViewTask::Run(
               [&]
               {
                   BasePopup* popup = MakeAndPublish(popupName, options);
                   if (BasePopup* earlier = _priorityPopup.Get())
                   {
                       // Only one popup fits the slot: the earlier one goes without being seen again.
                       earlier->Destroy();
                   }
                   _priorityPopup = popup;
                   Platform::UI::NodeHandle<BasePopup> priority(popup);
                   ViewTask currentHidden = ViewTask::Finished();
                   if (BasePopup* current = _currentPopup.Get())
                   {
                       currentHidden = current->HideAsync();
                   }
                   return currentHidden.Next(
                       [priority, data]
                       {
                           BasePopup* shown = priority.Get();
                           if (!shown)
                           {
                               return ViewTask::Finished();
                           }
                           shown->Initialize(data.get());
                           return shown->ShowAsync();
                       });
               })
        .LogFailure("Showing the priority popup " + popupName);
}

ViewTask PopupsManager::HidePopup()
{
    if (BasePopup* priority = _priorityPopup.Get())
    {
        return Close(priority, true);
    }
    if (BasePopup* current = _currentPopup.Get())
    {
        return Close(current, false);
    }
    return ShowNextOrUndim();
}

bool PopupsManager::IsQueueEmpty() const
{
    return !_currentPopup && !_priorityPopup;
}

std::size_t PopupsManager::QueuedCount() const
{
    return static_cast<std::size_t>(std::count_if(_popupsQueue.begin(), _popupsQueue.end(),
                                                  [](const Queued& queued) { return queued.Popup.Get(); }));
}

BasePopup* PopupsManager::MakeAndPublish(const std::string& popupName, PopupOptions options)
{
    auto* popup = _templates.InstantiateInto<BasePopup>(TemplatePath(popupName), _popupsLayer);
    _currentPopupStream.SetValue(PopupNodeRef{++_lastSerial, popup});
    _dim.SetValue(options.Dim);
    _closeOnTapOut.SetValue(options.CloseOnTapOut);
    return popup;
}

ViewTask PopupsManager::ShowNextOrUndim()
{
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
        next.Shown.Follow(shown);
        return shown;
    }
    _dim.SetValue(false);
    return ViewTask::Finished();
}

ViewTask PopupsManager::Close(Platform::UI::NodeHandle<BasePopup> closing, bool priority)
{
    if (_closing.Get() == closing.Get() && _closingTask.IsPending())
    {
        return _closingTask;
    }
    _closing = closing;
    ViewTaskSource closed;
    _closingTask = closed.Task();

    // Whether its hide went well or not, the popup goes and the layer moves on.
    const auto moveOn = [this, closing, priority, closed]
    {
        if (BasePopup* gone = closing.Get())
        {
            gone->Destroy();
        }
        ViewTask next = ViewTask::Finished();
        if (priority)
        {
            if (_priorityPopup.Raw() == closing.Raw())
            {
                _priorityPopup.Reset();
            }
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
        closed.Follow(next);
    };
    const ViewTask hidden = closing->HideAsync();
    hidden.LogFailure("Hiding the popup " + closing->Name());
    hidden.Then(moveOn, [moveOn](std::exception_ptr) { moveOn(); });
    return _closingTask;
}

} // namespace Views
