#include "views/popups/ContinueGamePopup.h"

#include "localization/LocalizationKeys.h"
#include "platform/ui/Button.h"
#include "views/popups/PopupParts.h"

#include <utility>

namespace Views::Popups
{

namespace Art = Platform::Art::ArtNames;
namespace Keys = Localization::Keys;

ContinueGamePopup::ContinueGamePopup(Views::ViewContext& context,
                                     std::unique_ptr<ContinueGamePopupController> controller)
    : BasePopup(context, ViewName), _controller(std::move(controller))
{
    PopupParts::MessageCardSpec spec;
    spec.Badge = Art::IconKind::Declarations;
    spec.TitleKey = Keys::ContinueGameTitle;
    spec.MessageKey = Keys::ContinueGameMessage;
    spec.CloseName = "_closeButton";
    spec.First = {"_noButton", Keys::ContinueGameNo, Art::ButtonStyle::Danger, {}};
    spec.Second = {"_continueButton", Keys::ContinueGameContinue, Art::ButtonStyle::Primary, {}};
    const PopupParts::MessageCard card = PopupParts::AddMessageCard(*this, context, spec);
    _noButton = card.First;
    _continueButton = card.Second;
    _closeButton = card.Close;
    _bindViews.AddAction([this] { BindViews(); });
}

Views::ViewTask ContinueGamePopup::show(Callback beforeShow, Callback afterShow)
{
    return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::Start);
}

Views::ViewTask ContinueGamePopup::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide));
}

void ContinueGamePopup::OnInitialize(const Views::IViewDataContainer*)
{
    _controller->Initialize();
    _bindViews.Invoke().Dispose();
}

void ContinueGamePopup::OnDeInitialize()
{
    _controller->DeInitialize();
}

void ContinueGamePopup::BindViews()
{
    _continueButton->OnClick(
        [this]
        {
            DisableAllButtons();
            _controller->ContinueGame();
        });
    _closeButton->OnClick(
        [this]
        {
            DisableAllButtons();
            _controller->ContinueGame();
        });
    _noButton->OnClick(
        [this]
        {
            DisableAllButtons();
            _controller->LeaveGame();
        });
}

void ContinueGamePopup::DisableAllButtons()
{
    DisableButtons({_continueButton, _noButton, _closeButton});
}

} // namespace Views::Popups
