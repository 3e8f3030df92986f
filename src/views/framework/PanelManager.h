#pragma once

#include "platform/ui/NodeHandle.h"
#include "views/framework/BasePanel.h"
#include "views/framework/ViewTask.h"

namespace Platform::UI
{
class Node;
class TemplateRegistry;
} // namespace Platform::UI

namespace Views
{

// Opens and closes the user info panel over the lobby, and knows the lobby's top panel. One per
// scene; main thread only.
class PanelManager
{
public:
    static constexpr const char* UserInfoPanelPath = "Panels/UserInfoPanel";

    // Panels are made under panelsLayer (above the screens, beneath the popups).
    PanelManager(const Platform::UI::TemplateRegistry& templates, Platform::UI::Node& panelsLayer);

    // Makes the panel, initialises it and starts its show (the task is that show's). While a
    // panel is shown a second call does nothing, so two quick taps open one panel.
    ViewTask ShowUserInfoPanel();
    // Marks the panel not shown at once and starts its hide; once hidden it is de-initialised
    // and destroyed (the task finishes then). Nothing happens while no panel is shown.
    ViewTask HideUserInfoPanel();
    bool isUserInfoPanelShown() const { return _isUserPanelShown; }
    BasePanel* UserInfoPanel() const { return _userInfoPanel.Get(); }

    // The top panel of the lobby registers itself here.
    void SetTopPanel(BasePanel* topPanel) { _topPanel = topPanel; }
    BasePanel* TopPanel() const { return _topPanel.Get(); }

private:
    const Platform::UI::TemplateRegistry& _templates;
    Platform::UI::Node& _panelsLayer;
    Platform::UI::NodeHandle<BasePanel> _topPanel;
    Platform::UI::NodeHandle<BasePanel> _userInfoPanel;
    bool _isUserPanelShown = false;
};

} // namespace Views
