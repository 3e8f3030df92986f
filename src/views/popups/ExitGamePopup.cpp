#include "views/popups/ExitGamePopup.h"

#include "localization/LocalizationKeys.h"
#include "platform/ui/Button.h"
#include "views/popups/PopupParts.h"

#include <utility>

namespace Views::Popups
{

namespace Art = Platform::Art::ArtNames;
namespace Keys = Localization::Keys;

ExitGamePopup::ExitGamePopup(Views::ViewContext& context, std::unique_ptr<ExitGamePopupController> controller)
    : BasePopup(context, ViewName), _controller(std::move(controller))
{
    PopupParts::MessageCardSpec spec;
    spec.Badge = Art::IconKind::Exit;
    spec.TitleKey = Keys::ExitGameTitle;
    spec.MessageKey = Keys::ExitGameMessage;
    spec.CloseName = "_exitButton";
    spec.First = {"_yesButton", Keys::ExitGameYes, Art::ButtonStyle::Danger, {}};
    spec.Second = {"_noButton", Keys::ExitGameNo, Art::ButtonStyle::Primary, {}};
    const PopupParts::MessageCard card = PopupParts::AddMessageCard(*this, context, spec);
    _yesButton = card.First;
    _noButton = card.Second;
    _exitButton = card.Close;
    _bindViews.AddAction([this] { BindViews(); });
}

Views::ViewTask ExitGamePopup::show(Callback beforeShow, Callback afterShow)
{
    return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::Start);
}

Views::ViewTask ExitGamePopup::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide));
}

void ExitGamePopup::OnInitialize(const Views::IViewDataContainer*)
{
    _controller->Initialize();
    _bindViews.Invoke().Dispose();
}

void ExitGamePopup::OnDeInitialize()
{
    _controller->DeInitialize();
}

void ExitGamePopup::BindViews()
{
    _yesButton->OnClick(
        [this]
        {
            DisableAllButtons();
            _controller->QuitGame();
        });
    _noButton->OnClick(
        [this]
        {
            DisableAllButtons();
            _controller->StayInGame();
        });
    _exitButton->OnClick(
        [this]
        {
            DisableAllButtons();
            _controller->StayInGame();
        });
}

void ExitGamePopup::DisableAllButtons()
{
    DisableButtons({_yesButton, _noButton, _exitButton});
}

} // namespace Views::Popups
