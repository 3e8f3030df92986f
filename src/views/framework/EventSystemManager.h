#pragma once

namespace Platform::UI
{
class Stage;
}

namespace Views
{

// Holds the stage that routes touches to the views. Switching input off and on is a hook that no
// view of the game needs yet: both leave input as it is.
class EventSystemManager
{
public:
    explicit EventSystemManager(Platform::UI::Stage& eventSystem) : _eventSystem(eventSystem) {}

    Platform::UI::Stage& EventSystem() const { return _eventSystem; }
    void TurnOff() {}
    void TurnOn() {}

private:
    Platform::UI::Stage& _eventSystem;
};

} // namespace Views
