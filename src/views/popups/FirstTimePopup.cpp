/*
 * Describes the welcome card that offers the rules and ties its buttons to the controller. Spec
 * supplies the texts and button names, the base class builds the card from it, and BindViews pairs
 * the kept buttons with ShowRules or Close.
 */
#include "views/popups/FirstTimePopup.h"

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
    spec.Badge = Art::IconKind::Rules;
    spec.TitleKey = Keys::FirstTimeTitle;
    spec.MessageKey = Keys::FirstTimeMessage;
    spec.CloseName = "_exitButton";
    spec.First = {"_cancelRulesButton", Keys::FirstTimeCancel, Art::ButtonStyle::Secondary, {}};
    spec.Second = {"_showRulesButton", Keys::FirstTimeShowRules, Art::ButtonStyle::Primary, {}};
    return spec;
}
} // namespace

FirstTimePopup::FirstTimePopup(Views::ViewContext& context,
                               std::unique_ptr<FirstTimePopupController> controller)
    : QuestionPopup(context, ViewName, std::move(controller), Spec())
{
    // First and Second follow Spec's order, so a change there has to be made here too.
    _cancelRulesButton = Card().First;
    _showRulesButton = Card().Second;
    _exitButton = Card().Close;
}

void FirstTimePopup::BindViews()
{
    Answer(*_showRulesButton, &FirstTimePopupController::ShowRules);
    Answer(*_cancelRulesButton, &FirstTimePopupController::Close);
    // Closing the card does the same as the cancel button: the popup goes and no rules follow.
    Answer(*_exitButton, &FirstTimePopupController::Close);
}

} // namespace Views::Popups
