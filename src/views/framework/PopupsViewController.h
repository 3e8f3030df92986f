#pragma once

#include "common/CompositeDisposable.h"
#include "common/Event.h"
#include "views/framework/ViewTask.h"

namespace Platform::UI
{
class Node;
}

namespace Views
{

class PopupsManager;

// The popup layer's controller: takes every new popup into the layer's container, beneath the
// popups already there, and tells the view when to dim. Created per use.
class PopupsViewController
{
public:
    explicit PopupsViewController(PopupsManager& popupsManager);
    ~PopupsViewController();
    PopupsViewController(const PopupsViewController&) = delete;
    PopupsViewController& operator=(const PopupsViewController&) = delete;

    // What the view handles. OnTapOut is never raised: tapping beside a popup closes nothing.
    Common::Event<bool> OnDim;
    Common::Event<bool> OnTapOut;

    // Starts following the popups manager; popups go under container.
    void Initialize(Platform::UI::Node& container);
    void DeInitialize();

    // Closes the current popup (the back key); the task finishes once it is closed.
    ViewTask ClosePopup();
    // Whether the layer is dimmed now.
    bool IsDimmed() const;

private:
    PopupsManager& _popupsManager;
    Common::CompositeDisposable _disposables;
};

} // namespace Views
