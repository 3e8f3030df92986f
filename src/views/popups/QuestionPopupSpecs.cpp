/*
 * Holds the question popups as data: the texts, button names and styles of each card, and the
 * ordered steps behind each button. QuestionPopup builds its card from such a description, and
 * QuestionPopupController matches the tapped name against it and runs the steps. Button names must
 * therefore be unique within a card, though they repeat across cards with different meanings.
 */
#include "views/popups/QuestionPopupSpecs.h"

#include "localization/LocalizationKeys.h"

namespace Views::Popups::QuestionPopupSpecs
{

namespace
{
namespace Art = Platform::Art::ArtNames;
namespace Keys = Localization::Keys;
using Style = Art::ButtonStyle;
using Step = QuestionStep;
} // namespace

const QuestionPopupSpec& ContinueGame()
{
    // Built once, on the first call, and kept until the program ends, which lets controllers hold
    // a plain reference to it. The empty {} boxes are filled in by AddMessageCard on its own copy.
    static const QuestionPopupSpec spec{
        .Card = {.Badge = Art::IconKind::Declarations,
                 .TitleKey = Keys::ContinueGameTitle,
                 .MessageKey = Keys::ContinueGameMessage,
                 .CloseName = "_closeButton",
                 .First = {"_noButton", Keys::ContinueGameNo, Style::Danger, {}},
                 .Second = {"_continueButton", Keys::ContinueGameContinue, Style::Primary, {}}},
        .OnClose = {Step::PlayButtonSound, Step::ClosePopup},
        .OnFirst = {Step::PlayButtonSound, Step::SendLeave, Step::ClosePopup, Step::GoToLobby},
        .OnSecond = {Step::PlayButtonSound, Step::ClosePopup},
    };
    return spec;
}

// Here "_noButton" means stay, whereas in ContinueGame the button of that name leaves the game.
// The leaving answer sends its message before the popup closes and the screen changes.
const QuestionPopupSpec& LeaveGame()
{
    static const QuestionPopupSpec spec{
        .Card = {.Badge = Art::IconKind::Leave,
                 .TitleKey = Keys::LeaveGameTitle,
                 .MessageKey = Keys::LeaveGameMessage,
                 .CloseName = "_closeButton",
                 .First = {"_yesButton", Keys::LeaveGameYes, Style::Danger, {}},
                 .Second = {"_noButton", Keys::LeaveGameNo, Style::Primary, {}}},
        .OnClose = {Step::PlayButtonSound, Step::ClosePopup},
        .OnFirst = {Step::PlayButtonSound, Step::SendLeave, Step::ClosePopup, Step::GoToLobby},
        .OnSecond = {Step::PlayButtonSound, Step::ClosePopup},
        .Paused = PausedFlag::RaisedWhileShown,
    };
    return spec;
}

// The flag is not raised here: whoever shows the popup does that, and de-initialisation lowers it
// whichever button was tapped. Unlike in LeaveGame, the popup closes before the leave message is
// sent.
const QuestionPopupSpec& GamePaused()
{
    static const QuestionPopupSpec spec{
        .Card = {.Badge = Art::IconKind::Info,
                 .TitleKey = Keys::GamePausedTitle,
                 .MessageKey = Keys::GamePausedMessage,
                 .CloseName = "_closeButton",
                 .First = {"_noButton", Keys::GamePausedNo, Style::Danger, {}},
                 .Second = {"_yesButton", Keys::GamePausedYes, Style::Primary, {}}},
        .OnClose = {Step::ClosePopup},
        .OnFirst = {Step::ClosePopup, Step::SendLeave, Step::GoToLobby},
        .OnSecond = {Step::ClosePopup},
        .Paused = PausedFlag::ClearedWhenGone,
    };
    return spec;
}

// The close button is named "_exitButton" but only closes the popup; "_yesButton" is the one that
// quits. That answer has no ClosePopup step, so the popup is not asked to hide before the
// application ends.
const QuestionPopupSpec& ExitGame()
{
    static const QuestionPopupSpec spec{
        .Card = {.Badge = Art::IconKind::Exit,
                 .TitleKey = Keys::ExitGameTitle,
                 .MessageKey = Keys::ExitGameMessage,
                 .CloseName = "_exitButton",
                 .First = {"_yesButton", Keys::ExitGameYes, Style::Danger, {}},
                 .Second = {"_noButton", Keys::ExitGameNo, Style::Primary, {}}},
        .OnClose = {Step::PlayButtonSound, Step::ClosePopup},
        .OnFirst = {Step::PlayButtonSound, Step::QuitApplication},
        .OnSecond = {Step::PlayButtonSound, Step::ClosePopup},
    };
    return spec;
}

// The close button and the first answer do the same thing, and only the second goes on to the
// rules. PlayButtonSound is left out of all three lists, so Run plays no effect.
const QuestionPopupSpec& FirstTime()
{
    // Closing first: the rules popup waits in the queue until this one has gone.
    static const QuestionPopupSpec spec{
        .Card = {.Badge = Art::IconKind::Rules,
                 .TitleKey = Keys::FirstTimeTitle,
                 .MessageKey = Keys::FirstTimeMessage,
                 .CloseName = "_exitButton",
                 .First = {"_cancelRulesButton", Keys::FirstTimeCancel, Style::Secondary, {}},
                 .Second = {"_showRulesButton", Keys::FirstTimeShowRules, Style::Primary, {}}},
        .OnClose = {Step::ClosePopup},
        .OnFirst = {Step::ClosePopup},
        .OnSecond = {Step::ClosePopup, Step::ShowRules},
    };
    return spec;
}

} // namespace Views::Popups::QuestionPopupSpecs
