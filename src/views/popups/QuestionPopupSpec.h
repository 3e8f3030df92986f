#pragma once

#include "views/popups/PopupParts.h"

#include <vector>

namespace Views::Popups
{

// One step of a question popup's answer; an answer runs its steps in order.
enum class QuestionStep
{
    PlayButtonSound, // the Button2 effect
    ClosePopup,      // the popup manager closes this popup
    SendLeave,       // the server is told that the user leaves the game
    GoToLobby,       // from the gameplay screen back to the lobby
    ShowRules,       // the rules popup is queued after this one
    QuitApplication, // the application ends the clean way
};

// What a question popup does with the player service's paused flag.
enum class PausedFlag
{
    Untouched,
    RaisedWhileShown, // up from its initialisation until its de-initialisation
    ClearedWhenGone,  // raised by whoever showed it, down at its de-initialisation
};

// A question popup described as data: its card (badge, title, message, the close button and the
// two answers with their names, captions and styles) and what each of its three buttons does.
struct QuestionPopupSpec
{
    PopupParts::MessageCardSpec Card;
    std::vector<QuestionStep> OnClose;
    std::vector<QuestionStep> OnFirst;
    std::vector<QuestionStep> OnSecond;
    PausedFlag Paused = PausedFlag::Untouched;
};

} // namespace Views::Popups
