/*
 * Makes the user info panel from its template on request and destroys it once its hide has ended.
 * A flag admits one shown panel at a time, while weak handles let the panel vanish on its own
 * without leaving a dangling pointer.
 */
#include "views/framework/PanelManager.h"

#include "platform/ui/TemplateRegistry.h"

namespace Views
{

PanelManager::PanelManager(const Platform::UI::TemplateRegistry& templates, Platform::UI::Node& panelsLayer)
    : _templates(templates), _panelsLayer(panelsLayer)
{
}

ViewTask PanelManager::ShowUserInfoPanel()
{
    if (_isUserPanelShown)
    {
        return ViewTask::Finished();
    }
    return ViewTask::Run(
               [this]
               {
                   auto* panel = _templates.InstantiateInto<BasePanel>(UserInfoPanelPath, _panelsLayer);
                   _userInfoPanel = panel;
                   panel->Initialize(nullptr);
                   ViewTask shown = panel->ShowAsync();
                   // Not reached if making or initialising the panel throws, so a later call can
                   // try again.
                   _isUserPanelShown = true;
                   return shown;
               })
        .LogFailure("Showing the user info panel");
}

ViewTask PanelManager::HideUserInfoPanel()
{
    BasePanel* panel = _userInfoPanel.Get();
    _isUserPanelShown = false;
    // The slot is freed before the hide ends, so a new panel can open meanwhile; the local handle
    // keeps track of the old one.
    _userInfoPanel.Reset();
    if (!panel)
    {
        return ViewTask::Finished();
    }
    Platform::UI::NodeHandle<BasePanel> hiding(panel);
    const auto destroy = [hiding]
    {
        if (BasePanel* gone = hiding.Get())
        {
            gone->DeInitialize();
            gone->Destroy();
        }
    };
    const ViewTask hidden = panel->HideAsync();
    hidden.LogFailure("Hiding the user info panel");
    ViewTaskSource done;
    // A failed hide destroys the panel too, and the returned task settles only after that.
    hidden.Then(
        [destroy, done]
        {
            destroy();
            done.Finish();
        },
        [destroy, done](std::exception_ptr error)
        {
            destroy();
            done.Fail(std::move(error));
        });
    return done.Task();
}

} // namespace Views
