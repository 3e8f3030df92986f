/*
 * Describes the exit question as a message card and ties its buttons to the controller. The card
 * is built from Spec by the base class, after which the constructor keeps its three buttons and
 * BindViews gives each an answer.
 */
#include "views/popups/ExitGamePopup.h"

#include "localization/LocalizationKeys.h"

#include <utility>

namespace Views::Popups
{

namespace
{
// The unnamed namespace keeps this Spec apart from the same-named functions of the other question
// popups, which would otherwise clash at link time.
PopupParts::MessageCardSpec Spec()
{
    namespace Art = Platform::Art::ArtNames;
    namespace Keys = Localization::Keys;
    PopupParts::MessageCardSpec spec;
    spec.Badge = Art::IconKind::Exit;
    spec.TitleKey = Keys::ExitGameTitle;
    spec.MessageKey = Keys::ExitGameMessage;
    spec.CloseName = "_exitButton";
    spec.First = {"_yesButton", Keys::ExitGameYes, Art::ButtonStyle::Danger, {}};
    spec.Second = {"_noButton", Keys::ExitGameNo, Art::ButtonStyle::Primary, {}};
    return spec;
}
} // namespace

ExitGamePopup::ExitGamePopup(Views::ViewContext& context, std::unique_ptr<ExitGamePopupController> controller)
    : QuestionPopup(context, ViewName, std::move(controller), Spec())
{
    _yesButton = Card().First;
    _noButton = Card().Second;
    _exitButton = Card().Close;
}

void ExitGamePopup::BindViews()
{
    Answer(*_yesButton, &ExitGamePopupController::QuitGame);
    Answer(*_noButton, &ExitGamePopupController::StayInGame);
    // Despite its name, this button is the card's close button and keeps the game running.
    Answer(*_exitButton, &ExitGamePopupController::StayInGame);
}

} // namespace Views::Popups
