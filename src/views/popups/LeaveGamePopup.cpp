#include "views/popups/LeaveGamePopup.h"

#include "localization/LocalizationKeys.h"
#include "platform/ui/Button.h"
#include "views/popups/PopupParts.h"

#include <utility>

namespace Views::Popups
{

namespace Art = Platform::Art::ArtNames;
namespace Keys = Localization::Keys;

LeaveGamePopup::LeaveGamePopup(Views::ViewContext& context,
                               std::unique_ptr<LeaveGamePopupController> controller)
    : BasePopup(context, ViewName), _controller(std::move(controller))
{
    PopupParts::MessageCardSpec spec;
    spec.Badge = Art::IconKind::Leave;
    spec.TitleKey = Keys::LeaveGameTitle;
    spec.MessageKey = Keys::LeaveGameMessage;
    spec.CloseName = "_closeButton";
    spec.First = {"_yesButton", Keys::LeaveGameYes, Art::ButtonStyle::Danger, {}};
    spec.Second = {"_noButton", Keys::LeaveGameNo, Art::ButtonStyle::Primary, {}};
    const PopupParts::MessageCard card = PopupParts::AddMessageCard(*this, context, spec);
    _yesButton = card.First;
    _noButton = card.Second;
    _closeButton = card.Close;
    _bindViews.AddAction([this] { BindViews(); });
}

Views::ViewTask LeaveGamePopup::show(Callback beforeShow, Callback afterShow)
{
    return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::Start);
}

Views::ViewTask LeaveGamePopup::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide));
}

void LeaveGamePopup::OnInitialize(const Views::IViewDataContainer*)
{
    _controller->Initialize();
    _bindViews.Invoke().Dispose();
}

void LeaveGamePopup::OnDeInitialize()
{
    _controller->DeInitialize();
}

void LeaveGamePopup::BindViews()
{
    _yesButton->OnClick(
        [this]
        {
            DisableAllButtons();
            _controller->LeaveGame();
        });
    _noButton->OnClick(
        [this]
        {
            DisableAllButtons();
            _controller->StayInGame();
        });
    _closeButton->OnClick(
        [this]
        {
            DisableAllButtons();
            _controller->StayInGame();
        });
}

void LeaveGamePopup::DisableAllButtons()
{
    DisableButtons({_yesButton, _noButton, _closeButton});
}

} // namespace Views::Popups
