#pragma once

#include "views/framework/ControllerServices.h"

namespace Views
{
class PopupsManager;
}

namespace Views::Popups
{

// The welcome after the first nickname: read the rules now, or later. Its buttons make no sound.
class FirstTimePopupController
{
public:
    explicit FirstTimePopupController(const ControllerServices& services);

    void Initialize() {}
    void DeInitialize() {}

    // The show-rules button: this popup closes and the rules popup follows it.
    void ShowRules();
    // The cancel and exit buttons.
    void Close();

private:
    PopupsManager& _popupsManager;
};

} // namespace Views::Popups
