#include "views/popups/GamePausedPopup.h"

#include "localization/LocalizationKeys.h"
#include "platform/ui/Button.h"
#include "views/popups/PopupParts.h"

#include <utility>

namespace Views::Popups
{

namespace Art = Platform::Art::ArtNames;
namespace Keys = Localization::Keys;

GamePausedPopup::GamePausedPopup(Views::ViewContext& context,
                                 std::unique_ptr<GamePausedPopupController> controller)
    : BasePopup(context, ViewName), _controller(std::move(controller))
{
    PopupParts::MessageCardSpec spec;
    spec.Badge = Art::IconKind::Info;
    spec.TitleKey = Keys::GamePausedTitle;
    spec.MessageKey = Keys::GamePausedMessage;
    spec.CloseName = "_closeButton";
    spec.First = {"_noButton", Keys::GamePausedNo, Art::ButtonStyle::Danger, {}};
    spec.Second = {"_yesButton", Keys::GamePausedYes, Art::ButtonStyle::Primary, {}};
    const PopupParts::MessageCard card = PopupParts::AddMessageCard(*this, context, spec);
    _noButton = card.First;
    _yesButton = card.Second;
    _closeButton = card.Close;
    _bindViews.AddAction([this] { BindViews(); });
}

Views::ViewTask GamePausedPopup::show(Callback beforeShow, Callback afterShow)
{
    return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::Start);
}

Views::ViewTask GamePausedPopup::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide));
}

void GamePausedPopup::OnInitialize(const Views::IViewDataContainer*)
{
    _controller->Initialize();
    _bindViews.Invoke().Dispose();
}

void GamePausedPopup::OnDeInitialize()
{
    _controller->DeInitialize();
}

void GamePausedPopup::BindViews()
{
    _yesButton->OnClick(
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

void GamePausedPopup::DisableAllButtons()
{
    DisableButtons({_yesButton, _noButton, _closeButton});
}

} // namespace Views::Popups
