/*
 * Describes the question shown on return to a paused game and ties its buttons to the controller.
 * Spec defines the card, the base class builds it, and the constructor keeps the buttons that
 * BindViews then pairs with continuing or leaving.
 */
#include "views/popups/GamePausedPopup.h"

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
    spec.Badge = Art::IconKind::Info;
    spec.TitleKey = Keys::GamePausedTitle;
    spec.MessageKey = Keys::GamePausedMessage;
    spec.CloseName = "_closeButton";
    spec.First = {"_noButton", Keys::GamePausedNo, Art::ButtonStyle::Danger, {}};
    spec.Second = {"_yesButton", Keys::GamePausedYes, Art::ButtonStyle::Primary, {}};
    return spec;
}
} // namespace

GamePausedPopup::GamePausedPopup(Views::ViewContext& context,
                                 std::unique_ptr<GamePausedPopupController> controller)
    : QuestionPopup(context, ViewName, std::move(controller), Spec())
{
    _noButton = Card().First;
    // Here yes means play on, so it is the second, primary button; in LeaveGamePopup yes is the
    // first one and leaves.
    _yesButton = Card().Second;
    _closeButton = Card().Close;
}

void GamePausedPopup::BindViews()
{
    Answer(*_yesButton, &GamePausedPopupController::ContinueGame);
    Answer(*_closeButton, &GamePausedPopupController::ContinueGame);
    Answer(*_noButton, &GamePausedPopupController::LeaveGame);
}

} // namespace Views::Popups
