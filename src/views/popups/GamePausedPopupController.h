#pragma once

#include "views/popups/QuestionPopupController.h"
#include "views/popups/QuestionPopupSpecs.h"

namespace Views::Popups
{

// The welcome back after the game was paused: play on or leave. The table raised the paused
// flag before showing it; the flag comes down when the popup goes. It plays no sounds.
class GamePausedPopupController final : public QuestionPopupController
{
public:
    explicit GamePausedPopupController(const ControllerServices& services)
        : QuestionPopupController(services, QuestionPopupSpecs::GamePaused())
    {
    }
};

} // namespace Views::Popups
