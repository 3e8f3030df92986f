#include "views/gameplay/GameplayPopupsManager.h"

#include "platform/ui/TemplateRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace Views::Gameplay
{

GameplayPopupsManager::GameplayPopupsManager(const Platform::UI::TemplateRegistry& templates,
                                             Platform::UI::Node& sceneRoot,
                                             EventSystemManager& eventSystemManager)
    : _templates(templates), _sceneRoot(sceneRoot), _eventSystemManager(eventSystemManager)
{
}

ViewTask GameplayPopupsManager::ShowPopup(const std::string& popupName, PopupOptions options)
{
    return ViewTask::Run(
               [&]
               {
                   Platform::UI::Node* container = ViewContainer();
                   if (!container)
                   {
                       throw std::logic_error("No table to show the popup " + popupName + " in");
                   }
                   BasePopup* popup = MakeAndPublish(popupName, options, *container);
                   if (_currentPopup)
                   {
                       _popupsQueue.emplace_back(popup);
                       return ViewTask::Finished();
                   }
                   _currentPopup = popup;
                   popup->Initialize(nullptr);
                   return popup->ShowAsync();
               })
        .LogFailure("Showing the table popup " + popupName);
}

ViewTask GameplayPopupsManager::ShowPriorityPopup(const std::string& popupName, PopupOptions options)
{
    return ViewTask::Run(
               [&]
               {
                   BasePopup* popup = MakeAndPublish(popupName, options, _sceneRoot);
                   if (BasePopup* earlier = _priorityPopup.Get())
                   {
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
                       [priority]
                       {
                           BasePopup* shown = priority.Get();
                           if (!shown)
                           {
                               return ViewTask::Finished();
                           }
                           shown->Initialize(nullptr);
                           return shown->ShowAsync();
                       });
               })
        .LogFailure("Showing the priority table popup " + popupName);
}

ViewTask GameplayPopupsManager::HidePopup()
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

Platform::UI::Node* GameplayPopupsManager::ViewContainer()
{
    if (!_viewContainer)
    {
        _viewContainer = _sceneRoot.FindDescendant(TableViewName);
    }
    return _viewContainer.Get();
}

std::size_t GameplayPopupsManager::QueuedCount() const
{
    return static_cast<std::size_t>(std::count_if(_popupsQueue.begin(), _popupsQueue.end(),
                                                  [](const auto& queued) { return queued.Get(); }));
}

BasePopup* GameplayPopupsManager::MakeAndPublish(const std::string& popupName, PopupOptions options,
                                                 Platform::UI::Node& parent)
{
    auto* popup = _templates.InstantiateInto<BasePopup>(TemplatePath(popupName), parent);
    _currentPopupStream.SetValue(PopupNodeRef{++_lastSerial, popup});
    _dim.SetValue(options.Dim);
    _closeOnTapOut.SetValue(options.CloseOnTapOut);
    return popup;
}

ViewTask GameplayPopupsManager::ShowNextOrUndim()
{
    while (!_popupsQueue.empty())
    {
        BasePopup* popup = _popupsQueue.front().Get();
        _popupsQueue.pop_front();
        if (!popup)
        {
            continue;
        }
        _currentPopup = popup;
        popup->Initialize(nullptr);
        return popup->ShowAsync();
    }
    _dim.SetValue(false);
    return ViewTask::Finished();
}

ViewTask GameplayPopupsManager::Close(Platform::UI::NodeHandle<BasePopup> closing, bool priority)
{
    // A second call while the same popup hides closes nothing more.
    if (_closing.Get() == closing.Get() && _closingTask.IsPending())
    {
        return _closingTask;
    }
    _closing = closing;
    ViewTaskSource closed;
    _closingTask = closed.Task();

    // Whether its hide went well or not, the popup goes and the table moves on.
    const auto moveOn = [this, alive = std::weak_ptr<const int>(_alive), closing, priority, closed]
    {
        if (BasePopup* gone = closing.Get())
        {
            gone->Destroy();
        }
        if (alive.expired())
        {
            closed.Finish();
            return;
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
    hidden.LogFailure("Hiding the table popup " + closing->Name());
    hidden.Then(moveOn, [moveOn](std::exception_ptr) { moveOn(); });
    return _closingTask;
}

} // namespace Views::Gameplay
