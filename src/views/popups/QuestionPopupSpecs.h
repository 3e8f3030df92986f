#pragma once

#include "views/popups/QuestionPopupSpec.h"

namespace Views::Popups::QuestionPopupSpecs
{

// Shown over the resumed game after the loading screen: continue it or leave it.
const QuestionPopupSpec& ContinueGame();
// Asked from the gameplay screen before the user walks away from the table; while it is asked
// the game counts as paused.
const QuestionPopupSpec& LeaveGame();
// Shown by the table when the user comes back to a paused game: play on or leave. No sounds.
const QuestionPopupSpec& GamePaused();
// Asked before the application closes (the back key in the lobby, the settings' exit button).
const QuestionPopupSpec& ExitGame();
// The welcome after the first nickname: read the rules now, or later. No sounds.
const QuestionPopupSpec& FirstTime();

} // namespace Views::Popups::QuestionPopupSpecs
