#pragma once

#include <functional>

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

// The question asked before the application closes.
class ExitGamePopupController
{
public:
    // Ends the application the clean way: the frame loop's quit, which tells the lifecycle (the
    // server saves a running game) and ends the loop.
    using QuitApplication = std::function<void()>;

    ExitGamePopupController(PopupsManager& popupsManager, Services::SoundManager& soundManager,
                            QuitApplication quitApplication);

    void Initialize() {}
    void DeInitialize() {}

    // The yes button.
    void QuitGame();
    // The no and exit buttons: the popup closes.
    void StayInGame();

private:
    PopupsManager& _popupsManager;
    Services::SoundManager& _soundManager;
    QuitApplication _quitApplication;
};

} // namespace Views::Popups
