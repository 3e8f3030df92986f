#include "views/popups/FirstTimePopup.h"

#include "localization/LocalizationKeys.h"
#include "platform/ui/Button.h"
#include "views/popups/PopupParts.h"

#include <utility>

namespace Views::Popups
{

namespace Art = Platform::Art::ArtNames;
namespace Keys = Localization::Keys;

FirstTimePopup::FirstTimePopup(Views::ViewContext& context,
                               std::unique_ptr<FirstTimePopupController> controller)
    : BasePopup(context, ViewName), _controller(std::move(controller))
{
    PopupParts::MessageCardSpec spec;
    spec.Badge = Art::IconKind::Rules;
    spec.TitleKey = Keys::FirstTimeTitle;
    spec.MessageKey = Keys::FirstTimeMessage;
    spec.CloseName = "_exitButton";
    spec.First = {"_cancelRulesButton", Keys::FirstTimeCancel, Art::ButtonStyle::Secondary, {}};
    spec.Second = {"_showRulesButton", Keys::FirstTimeShowRules, Art::ButtonStyle::Primary, {}};
    const PopupParts::MessageCard card = PopupParts::AddMessageCard(*this, context, spec);
    _cancelRulesButton = card.First;
    _showRulesButton = card.Second;
    _exitButton = card.Close;
    _bindViews.AddAction([this] { BindViews(); });
}

Views::ViewTask FirstTimePopup::show(Callback beforeShow, Callback afterShow)
{
    return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::Start);
}

Views::ViewTask FirstTimePopup::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide));
}

void FirstTimePopup::OnInitialize(const Views::IViewDataContainer*)
{
    _controller->Initialize();
    _bindViews.Invoke().Dispose();
}

void FirstTimePopup::OnDeInitialize()
{
    _controller->DeInitialize();
}

void FirstTimePopup::BindViews()
{
    _showRulesButton->OnClick(
        [this]
        {
            DisableAllButtons();
            _controller->ShowRules();
        });
    _cancelRulesButton->OnClick(
        [this]
        {
            DisableAllButtons();
            _controller->Close();
        });
    _exitButton->OnClick(
        [this]
        {
            DisableAllButtons();
            _controller->Close();
        });
}

void FirstTimePopup::DisableAllButtons()
{
    DisableButtons({_showRulesButton, _cancelRulesButton, _exitButton});
}

} // namespace Views::Popups
