/*
 * Builds a header with a profile button, which holds an avatar and a name, and a settings button,
 * and keeps the name and the picture in step with the controller's streams. The constructor makes
 * the nodes but only queues the click handlers. OnInitialize registers the panel, publishes the
 * current avatar, subscribes to both streams and then runs the queue; OnDeInitialize ends the
 * subscriptions and the registration. Taps go straight to the controller.
 */
#include "views/screens/TopPanel.h"

#include "localization/LocalizationKeys.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "views/framework/MorrowExtensions.h"
#include "views/screens/Avatar.h"
#include "views/screens/ScreenWidgets.h"

namespace Views::Screens
{

namespace Art = Platform::Art::ArtNames;
using Platform::Rect;

namespace
{
// Both inside the 40-unit safe margin, centred on one line.
constexpr Rect ProfileRect{40.0f, 40.0f, 560.0f, 124.0f};
constexpr Rect AvatarRect{14.0f, 12.0f, 100.0f, 100.0f};
constexpr float NameLeft = 138.0f;
constexpr float SettingsSize = 104.0f;
// The right edge at 1880 puts the button at X 1776. Y is 40 + (124 - 104) / 2 = 50, so its middle,
// 102, is also that of the profile button.
constexpr Rect SettingsRect{1880.0f - SettingsSize, ProfileRect.Y + (ProfileRect.H - SettingsSize) * 0.5f,
                            SettingsSize, SettingsSize};
} // namespace

TopPanel::TopPanel(ViewContext& context, std::unique_ptr<TopPanelController> controller)
    : BasePanel(context, ViewName), _controller(std::move(controller))
{
    BuildTemplate();
    // Bound once, at the first initialisation.
    _bindViews.AddAction(
        [this]
        {
            _profileButton->OnClick([this] { _controller->ProfileButtonHandler(); });
            _settingsButton->OnClick([this] { _controller->SettingsButtonHandler(); });
        });
}

void TopPanel::BuildTemplate()
{
    ViewContext& context = Context();
    _profileButton = Add<Platform::UI::Button>("_profileButton");
    _profileButton->SetRect(ProfileRect);
    _profileButton->SetSprite(context.Sprites.Find(std::string(Art::PanelHud)));
    if (!_profileButton->GetSprite())
    {
        _profileButton->SetColor(ScreenWidgets::PanelColor.WithAlpha(0.92f));
    }
    _avatar = _profileButton->Add<Avatar>("_avatar", context.Sprites);
    _avatar->SetRect(AvatarRect);
    // The avatar covers part of the profile button, so it gives up its own taps and the button
    // acts as one whole.
    _avatar->SetTappable(false);
    _avatar->SetSelected(true);

    // The 84 kept free on the right is for the chevron: the name is 338 wide and ends at 476, and
    // the chevron runs from 492 to 536 of the 560.
    const float nameWidth = ProfileRect.W - NameLeft - 84.0f;
    auto name = ScreenWidgets::Heading();
    name.Size = 40.0f;
    _username =
        ScreenWidgets::AddLabel(*_profileButton, "_username", {NameLeft, 14.0f, nameWidth, 56.0f}, name);
    ScreenWidgets::AddText(*_profileButton, context, "_profileText", Localization::Keys::TopPanelProfile,
                           {NameLeft, 70.0f, nameWidth, 36.0f}, ScreenWidgets::Caption());
    // A chevron says the chip opens something.
    auto* chevron =
        ScreenWidgets::AddPicture(*_profileButton, context, "_chevron", Art::Icon(Art::IconKind::ArrowRight),
                                  {ProfileRect.W - 68.0f, (ProfileRect.H - 44.0f) * 0.5f, 44.0f, 44.0f});
    chevron->SetColor(ScreenWidgets::Muted);

    _settingsButton = ScreenWidgets::AddIconButton(*this, context, "_settingsButton", Art::IconKind::Settings,
                                                   SettingsRect);
}

// Nothing is animated, so both callbacks run before the return and the caller gets a task that is
// already finished. Either callback may be empty.
ViewTask TopPanel::show(Callback beforeShow, Callback afterShow)
{
    if (beforeShow)
    {
        beforeShow();
    }
    if (afterShow)
    {
        afterShow();
    }
    return ViewTask::Finished();
}

ViewTask TopPanel::hide(Callback beforeHide, Callback afterHide)
{
    return show(std::move(beforeHide), std::move(afterHide));
}

void TopPanel::OnInitialize(const IViewDataContainer*)
{
    _controller->Initialize(*this);
    // Every view bound to the avatar stream shows the user's picture from now on.
    _controller->SetAvatar(_avatar->GetAvatarSprite(_controller->GetAvatarIndex()));
    _disposables += MorrowExtensions::SubscribeTo(*_username, _controller->Username());
    _disposables += MorrowExtensions::SubscribeTo(_avatar->Image(), _controller->AvatarSprite());
    _bindViews.Invoke().Dispose();
}

void TopPanel::OnDeInitialize()
{
    // The subscriptions end first, so neither stream writes to the label or the avatar once the
    // controller lets go of the panel.
    _disposables.Dispose();
    _controller->DeInitialize(*this);
}

} // namespace Views::Screens
