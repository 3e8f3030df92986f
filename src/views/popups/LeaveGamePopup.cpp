/*
 * Describes the question asked before leaving the table and ties its buttons to the controller.
 * Spec defines the card that the base class builds; the constructor keeps its buttons, and
 * BindViews pairs them with leaving or staying.
 */
#include "views/popups/LeaveGamePopup.h"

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
    spec.Badge = Art::IconKind::Leave;
    spec.TitleKey = Keys::LeaveGameTitle;
    spec.MessageKey = Keys::LeaveGameMessage;
    spec.CloseName = "_closeButton";
    // The leaving answer takes the danger style and the first place, and the constructor relies on
    // that place to find it.
    spec.First = {"_yesButton", Keys::LeaveGameYes, Art::ButtonStyle::Danger, {}};
    spec.Second = {"_noButton", Keys::LeaveGameNo, Art::ButtonStyle::Primary, {}};
    return spec;
}
} // namespace

LeaveGamePopup::LeaveGamePopup(Views::ViewContext& context,
                               std::unique_ptr<LeaveGamePopupController> controller)
    : QuestionPopup(context, ViewName, std::move(controller), Spec())
{
    _yesButton = Card().First;
    _noButton = Card().Second;
    _closeButton = Card().Close;
}

void LeaveGamePopup::BindViews()
{
    Answer(*_yesButton, &LeaveGamePopupController::LeaveGame);
    Answer(*_noButton, &LeaveGamePopupController::StayInGame);
    // Closing the card means staying, so leaving takes an explicit yes.
    Answer(*_closeButton, &LeaveGamePopupController::StayInGame);
}

} // namespace Views::Popups
