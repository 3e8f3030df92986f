/*
 * Describes the resume question as a message card and ties its buttons to the controller. Spec
 * fills in the badge, texts, styles and button names, and the constructor passes it to
 * QuestionPopup. The resulting buttons are kept for BindViews, which pairs each with an answer.
 */
#include "views/popups/ContinueGamePopup.h"

#include "localization/LocalizationKeys.h"

#include <utility>

namespace Views::Popups
{

namespace
{
PopupParts::MessageCardSpec Spec()
{
    namespace Art = Platform::Art::ArtNames;
    namespace Keys = Localization::Keys;
    PopupParts::MessageCardSpec spec;
    spec.Badge = Art::IconKind::Declarations;
    spec.TitleKey = Keys::ContinueGameTitle;
    spec.MessageKey = Keys::ContinueGameMessage;
    spec.CloseName = "_closeButton";
    spec.First = {"_noButton", Keys::ContinueGameNo, Art::ButtonStyle::Danger, {}};
    spec.Second = {"_continueButton", Keys::ContinueGameContinue, Art::ButtonStyle::Primary, {}};
    return spec;
}
} // namespace

ContinueGamePopup::ContinueGamePopup(Views::ViewContext& context,
                                     std::unique_ptr<ContinueGamePopupController> controller)
    : QuestionPopup(context, ViewName, std::move(controller), Spec())
{
    // Read back in the order Spec filled them: swapping only one side would make the no button
    // continue the game.
    _noButton = Card().First;
    _continueButton = Card().Second;
    _closeButton = Card().Close;
}

void ContinueGamePopup::BindViews()
{
    Answer(*_continueButton, &ContinueGamePopupController::ContinueGame);
    // Closing the card counts as continuing; only the no button gives the game up.
    Answer(*_closeButton, &ContinueGamePopupController::ContinueGame);
    Answer(*_noButton, &ContinueGamePopupController::LeaveGame);
}

} // namespace Views::Popups
