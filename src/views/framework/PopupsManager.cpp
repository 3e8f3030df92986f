/*
 * Builds a popup node from its template under the popup layer, publishes it, then hands it to the
 * popup queue, which shows and closes it. Both ways of showing share the make-and-publish step and
 * differ only in the queue call that follows; hiding goes straight to the queue.
 */
#include "views/framework/PopupsManager.h"

#include "platform/ui/TemplateRegistry.h"
#include "views/framework/EventSystemManager.h"

namespace Views
{

PopupsManager::PopupsManager(const Platform::UI::TemplateRegistry& templates, Platform::UI::Node& popupsLayer,
                             EventSystemManager& eventSystemManager)
    : _templates(templates), _popupsLayer(popupsLayer), _eventSystemManager(eventSystemManager)
{
}

ViewTask PopupsManager::ShowPopup(const std::string& popupName, PopupOptions options, DataContainer data)
{
    // The lambda can capture by reference because Run calls it before returning. Whatever it
    // throws, for instance while the popup is being made, becomes a failed task instead of
    // reaching the caller.
    return ViewTask::Run([&] { return _queue.Show(MakeAndPublish(popupName, options), std::move(data)); })
        .LogFailure("Showing the popup " + popupName);
}

ViewTask PopupsManager::ShowPriorityPopup(const std::string& popupName, PopupOptions options,
                                          DataContainer data)
{
    return ViewTask::Run([&] { return _queue.ShowOver(MakeAndPublish(popupName, options), std::move(data)); })
        .LogFailure("Showing the priority popup " + popupName);
}

ViewTask PopupsManager::HidePopup()
{
    // With nothing on screen a popup may still wait whose predecessor went without a close.
    return _queue.IsEmpty() ? _queue.ShowNextOrUndim() : _queue.Hide();
}

BasePopup& PopupsManager::MakeAndPublish(const std::string& popupName, PopupOptions options)
{
    auto* popup = _templates.InstantiateInto<BasePopup>(TemplatePath(popupName), _popupsLayer);
    _queue.Publish(*popup, options);
    return *popup;
}

} // namespace Views
