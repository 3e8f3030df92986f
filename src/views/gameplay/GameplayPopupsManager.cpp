/*
 * Creates table popups from templates and passes them to a queue that shows and hides them.
 * Ordinary popups are placed inside the table view, priority ones directly under the scene root.
 * Both are instantiated and published before the queue is asked to show them.
 */
#include "views/gameplay/GameplayPopupsManager.h"

#include "platform/ui/TemplateRegistry.h"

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
    // The lambda holds the parameters by reference, so Run has to call it before this method
    // returns. Throwing inside it makes a missing table a failure of the task, which LogFailure is
    // there to report.
    return ViewTask::Run(
               [&]
               {
                   Platform::UI::Node* container = ViewContainer();
                   if (!container)
                   {
                       throw std::logic_error("No table to show the popup " + popupName + " in");
                   }
                   // Table popups are always initialised with no data.
                   return _queue.Show(MakeAndPublish(popupName, options, *container), nullptr);
               })
        .LogFailure("Showing the table popup " + popupName);
}

ViewTask GameplayPopupsManager::ShowPriorityPopup(const std::string& popupName, PopupOptions options)
{
    // Parented to the scene root, so this works without a table view, and shown through ShowOver
    // instead of Show.
    return ViewTask::Run([&]
                         { return _queue.ShowOver(MakeAndPublish(popupName, options, _sceneRoot), nullptr); })
        .LogFailure("Showing the priority table popup " + popupName);
}

ViewTask GameplayPopupsManager::HidePopup()
{
    return _queue.Hide();
}

Platform::UI::Node* GameplayPopupsManager::ViewContainer()
{
    // Searched for on first use and again whenever the stored handle is empty. The result is null
    // while the scene has no table view, which ShowPopup checks for.
    if (!_viewContainer)
    {
        _viewContainer = _sceneRoot.FindDescendant(TableViewName);
    }
    return _viewContainer.Get();
}

BasePopup& GameplayPopupsManager::MakeAndPublish(const std::string& popupName, PopupOptions options,
                                                 Platform::UI::Node& parent)
{
    auto* popup = _templates.InstantiateInto<BasePopup>(TemplatePath(popupName), parent);
    _queue.Publish(*popup, options);
    return *popup;
}

} // namespace Views::Gameplay
