/*
 * Connects the popups manager's observables to the popup layer: a published node is moved into the
 * container, and dim changes are raised again as OnDim. Initialize makes the subscriptions,
 * DeInitialize or the destructor drops them, and closing a popup or reading the dim state goes
 * straight to the manager.
 */
#include "views/framework/PopupsViewController.h"

#include "platform/ui/Node.h"
#include "views/framework/PopupsManager.h"

namespace Views
{

PopupsViewController::PopupsViewController(PopupsManager& popupsManager) : _popupsManager(popupsManager)
{
}

PopupsViewController::~PopupsViewController()
{
    DeInitialize();
}

void PopupsViewController::Initialize(Platform::UI::Node& container)
{
    // Earlier subscriptions go first, so that a second Initialize does not handle each popup
    // twice.
    _disposables.Dispose();
    // Held as a handle because the container may be destroyed before the subscription ends; the
    // callback then leaves the popup where it is.
    Platform::UI::NodeHandle<Platform::UI::Node> layer(&container);
    _disposables += _popupsManager.CurrentPopup().Subscribe(
        [layer](const PopupNodeRef& popup)
        {
            Platform::UI::Node* node = popup.Node.Get();
            Platform::UI::Node* into = layer.Get();
            if (!node || !into)
            {
                return;
            }
            if (node->Parent() != into)
            {
                node->SetParent(*into, Platform::UI::Reparent::KeepLocal);
            }
            node->SetSiblingIndex(0);
            node->SetAnchoredPosition({0.0f, 0.0f});
            node->SetScale(1.0f);
        });
    _disposables += _popupsManager.Dim().Subscribe([this](bool dim) { OnDim.Raise(dim); });
    // Tapping beside a popup is published but closes nothing.
    _disposables += _popupsManager.CloseOnTapOut().Subscribe([](bool) {});
}

void PopupsViewController::DeInitialize()
{
    _disposables.Dispose();
}

ViewTask PopupsViewController::ClosePopup()
{
    return _popupsManager.HidePopup();
}

bool PopupsViewController::IsDimmed() const
{
    return _popupsManager.Dim().Value();
}

} // namespace Views
