#pragma once

#include "views/popups/QuestionPopupController.h"
#include "views/popups/QuestionPopupSpecs.h"

namespace Views::Popups
{

// The choice offered when a saved game was resumed at start-up: play on, or give the game up and
// go to the lobby.
class ContinueGamePopupController final : public QuestionPopupController
{
public:
    explicit ContinueGamePopupController(const ControllerServices& services)
        : QuestionPopupController(services, QuestionPopupSpecs::ContinueGame())
    {
    }
};

} // namespace Views::Popups
