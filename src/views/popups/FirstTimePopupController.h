#pragma once

namespace Services
{
class SoundManager;
}

namespace Views
{
class PopupsManager;
}

namespace Views::Popups
{

// The welcome after the first nickname: read the rules now, or later.
class FirstTimePopupController
{
public:
    FirstTimePopupController(PopupsManager& popupsManager, Services::SoundManager& soundManager);

    void Initialize() {}
    void DeInitialize() {}

    // The show-rules button: this popup closes and the rules popup follows it.
    void ShowRules();
    // The cancel and exit buttons.
    void Close();

private:
    PopupsManager& _popupsManager;
    Services::SoundManager& _soundManager;
};

} // namespace Views::Popups
