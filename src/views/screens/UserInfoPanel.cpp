/*
 * Shows the player's profile on a sheet that slides in from the left over a darkened backdrop:
 * avatar, nickname, games played and win rate. The constructor builds the nodes and queues one
 * binding step. OnInitialize readies the controller, subscribes the name and the picture to their
 * streams, then runs that step, which connects the buttons and reads the statistics. Both show and
 * hide go through Slide, which sets _leaving and the touch blocking so that a sheet on its way out
 * doesn't act on further taps.
 */
#include "views/screens/UserInfoPanel.h"

#include "localization/LocalizationKeys.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Picture.h"
#include "views/framework/MorrowExtensions.h"
#include "views/screens/Avatar.h"
#include "views/screens/ScreenWidgets.h"

#include <string>

namespace Views::Screens
{

namespace Art = Platform::Art::ArtNames;
namespace Keys = Localization::Keys;
using Platform::Rect;

namespace
{
// The card inside the sheet, and the places on it.
constexpr Rect CardRect{40.0f, 40.0f, UserInfoPanel::SheetWidth - 80.0f, 1000.0f};
constexpr float CardPadding = 48.0f;
constexpr float AvatarSize = 220.0f;
// The places down the card are fixed numbers: title 36 to 116, avatar 144 to 364, nickname 394 to
// 462, statistics 500 to 790, button 856 to 952. That leaves 48 of the 1000 below, equal to
// CardPadding, so a change in one height means moving what follows it.
constexpr Rect StatsRect{CardPadding, 500.0f, CardRect.W - 2.0f * CardPadding, 290.0f};
constexpr float StatsPadding = 32.0f;
constexpr Rect EditRect{CardPadding, 856.0f, CardRect.W - 2.0f * CardPadding, 96.0f};

// How dark the lobby gets behind the sheet.
constexpr float BackdropAlpha = 0.6f;
} // namespace

UserInfoPanel::UserInfoPanel(ViewContext& context, std::unique_ptr<UserInfoPanelController> controller)
    : BasePanel(context, ViewName), _controller(std::move(controller))
{
    BuildTemplate();
    // Bound once, at the first initialisation.
    _bindViews.AddAction(
        [this]
        {
            _editUsernameButton->OnClick([this] { _controller->EditUsernameButtonHandler(); });
            _avatareButton->OnClick([this] { _controller->EditUsernameButtonHandler(); });
            _backdrop->OnClick(
                [this]
                {
                    // The backdrop still takes taps while the sheet leaves; this test drops them,
                    // so the handler isn't run again for a hide that is under way.
                    if (!_leaving)
                    {
                        _controller->BackdropButtonHandler();
                    }
                });
            _gamesPlayedText->SetText(std::to_string(_controller->GetGameCount()));
            const double winRate = _controller->GetWinRate();
            _winRateText->SetText(UserInfoPanelController::WinRateText(winRate));
            // The wait of one slide duration gives the sheet time to arrive before the bar starts
            // to fill. winRate is captured by value because the local is gone when the callback
            // runs. It is used unscaled as the fill amount, so a rate of 0.25 fills a quarter of
            // the bar.
            Context().Timers().After(_showHideDuration, GetLifetime(),
                                     [this, winRate] {
                                         Context().Tweens().Fill(*_fillWinRateImage,
                                                                 static_cast<float>(winRate),
                                                                 _showHideDuration);
                                     });
        });
}

const Platform::UI::Node& UserInfoPanel::Sheet() const
{
    return *_sheet;
}

void UserInfoPanel::BuildTemplate()
{
    ViewContext& context = Context();
    _backdrop = Add<Platform::UI::Button>("_backdrop");
    _backdrop->Stretch();
    _backdrop->SetFillsWindow(true);
    _backdrop->SetColor(Platform::Color::Black().WithAlpha(0.0f));

    // The sheet waits off the left edge until it slides in.
    _sheet = Add<Platform::UI::OpacityGroup>("_sheet");
    // Anchored along the whole left edge, the sheet has a fixed width and takes its height from
    // the parent. With the pivot on its left side, a position of -SheetWidth puts its right side
    // on the parent's left edge and 0 brings it fully in; Slide moves it between these two.
    _sheet->SetAnchorMin({0.0f, 0.0f});
    _sheet->SetAnchorMax({0.0f, 1.0f});
    _sheet->SetPivot({0.0f, 0.5f});
    _sheet->SetSizeDelta({SheetWidth, 0.0f});
    _sheet->SetAnchoredPosition({-SheetWidth, 0.0f});
    _sheet->SetAlpha(0.0f);

    auto* card =
        ScreenWidgets::AddPanel(*_sheet, context, "_card", CardRect, ScreenWidgets::PanelBacking::Opaque);
    ScreenWidgets::AddText(*card, context, "_title", Keys::UserInfoTitle,
                           {CardPadding, 36.0f, CardRect.W - 2.0f * CardPadding, 80.0f},
                           ScreenWidgets::Title());

    _avatarImage = card->Add<Avatar>("_avatarImage", context.Sprites);
    _avatarImage->SetRect({(CardRect.W - AvatarSize) * 0.5f, 144.0f, AvatarSize, AvatarSize});
    _avatarImage->SetSelected(true);
    _avatareButton = &_avatarImage->Button();
    // A pencil on the avatar says that a tap there edits the profile.
    auto* badge = ScreenWidgets::AddPicture(*_avatarImage, context, "_editBadge", Art::RoundButtonNormal,
                                            {AvatarSize - 64.0f, AvatarSize - 64.0f, 72.0f, 72.0f});
    ScreenWidgets::AddPicture(*badge, context, "_icon", Art::Icon(Art::IconKind::Edit),
                              {16.0f, 16.0f, 40.0f, 40.0f});

    auto nickname = ScreenWidgets::Heading();
    nickname.Size = 48.0f;
    nickname.Align = Platform::HorizontalAlign::Center;
    _nicknameText = ScreenWidgets::AddLabel(
        *card, "_nicknameText", {CardPadding, 394.0f, CardRect.W - 2.0f * CardPadding, 68.0f}, nickname);

    BuildStatistics(*card);

    _editUsernameButton =
        ScreenWidgets::AddTextButton(*card, context, "_editUsernameButton", Keys::UserInfoEditNickname,
                                     EditRect, Art::ButtonStyle::Primary, Art::IconKind::Edit);
}

void UserInfoPanel::BuildStatistics(Platform::UI::Node& card)
{
    ViewContext& context = Context();
    auto* stats = ScreenWidgets::AddPicture(card, context, "_statistics", Art::PanelInset, StatsRect);
    if (!stats->GetSprite())
    {
        stats->SetColor(ScreenWidgets::InsetDark);
    }
    const float innerWidth = StatsRect.W - 2.0f * StatsPadding;
    const float nameWidth = innerWidth * 0.68f;
    // The value column takes what the title column leaves, with no gap between them: of an inner
    // width of 500, 340 go to the title and 160 to the value.
    const float valueWidth = innerWidth - nameWidth;
    auto name = ScreenWidgets::Body();
    name.Tint = ScreenWidgets::Muted;
    auto value = ScreenWidgets::Heading();
    value.Align = Platform::HorizontalAlign::Right;

    ScreenWidgets::AddText(*stats, context, "_gamesPlayedTitle", Keys::UserInfoGamesPlayed,
                           {StatsPadding, 28.0f, nameWidth, 60.0f}, name);
    _gamesPlayedText = ScreenWidgets::AddLabel(*stats, "_gamesPlayedText",
                                               {StatsPadding + nameWidth, 28.0f, valueWidth, 60.0f}, value);
    ScreenWidgets::AddText(*stats, context, "_winRateTitle", Keys::UserInfoWinRate,
                           {StatsPadding, 120.0f, nameWidth, 60.0f}, name);
    // Changed only after the games-played label has been given its look, so just the win rate
    // turns gold; moved further up, this line would colour both.
    value.Tint = ScreenWidgets::Gold;
    _winRateText = ScreenWidgets::AddLabel(*stats, "_winRateText",
                                           {StatsPadding + nameWidth, 120.0f, valueWidth, 60.0f}, value);

    const Rect barRect{StatsPadding, 210.0f, innerWidth, 32.0f};
    auto* track = ScreenWidgets::AddPicture(*stats, context, "_winRateTrack", Art::ProgressTrack, barRect);
    if (!track->GetSprite())
    {
        track->SetColor(ScreenWidgets::InsetDark);
    }
    _fillWinRateImage =
        ScreenWidgets::AddPicture(*stats, context, "_fillWinRateImage", Art::ProgressFill, barRect);
    if (!_fillWinRateImage->GetSprite())
    {
        _fillWinRateImage->SetColor(ScreenWidgets::Win);
    }
    _fillWinRateImage->SetFill(Platform::UI::FillMethod::Horizontal);
    // The bar stays empty until the delayed tween from the binding step fills it.
    _fillWinRateImage->SetFillAmount(0.0f);
}

ViewTask UserInfoPanel::show(Callback beforeShow, Callback afterShow)
{
    return Slide(Placement::In, std::move(beforeShow), std::move(afterShow));
}

ViewTask UserInfoPanel::hide(Callback beforeHide, Callback afterHide)
{
    return Slide(Placement::Out, std::move(beforeHide), std::move(afterHide));
}

// Runs the before callback, starts the movement, waits as long as the tweens last, then runs the
// after callback. The callbacks are moved into the steps because the last of these runs when this
// method has long returned. Either callback may be empty.
ViewTask UserInfoPanel::Slide(Placement placement, Callback before, Callback after)
{
    const bool in = placement == Placement::In;
    return Sequence()
        .Do(
            [this, in, before = std::move(before)]
            {
                if (before)
                {
                    before();
                }
                // On its way out the sheet takes no more taps, and the backdrop swallows them
                // until the hide is done: a quick second tap must not start a game beneath.
                SetVisible(true);
                SetBlocksTouches(true);
                _leaving = !in;
                _sheet->SetBlocksTouches(in);
                Platform::Tweens& tweens = Context().Tweens();
                // Tweens left from a slide in the other direction are stopped first, or old and
                // new would pull the sheet and the backdrop opposite ways.
                tweens.Kill(*_sheet);
                tweens.Kill(*_backdrop);
                tweens.AnchorMoveX(*_sheet, in ? 0.0f : -_sheet->Size().X, _showHideDuration);
                tweens.Fade(*_sheet, in ? 1.0f : 0.0f, _showHideDuration);
                tweens.Fade(*_backdrop, in ? BackdropAlpha : 0.0f, _showHideDuration);
            })
        .Wait(_showHideDuration)
        .Do(
            [after = std::move(after)]
            {
                if (after)
                {
                    after();
                }
            })
        .Start();
}

void UserInfoPanel::OnInitialize(const IViewDataContainer*)
{
    _controller->Initialize();
    _avatarImage->Set(_controller->GetAvatarIndex());
    _disposables += MorrowExtensions::SubscribeTo(*_nicknameText, _controller->Username());
    _disposables += MorrowExtensions::SubscribeTo(_avatarImage->Image(), _controller->AvatarSprite());
    // Run after the controller's Initialize, as the step asks the controller for the game count
    // and the win rate.
    _bindViews.Invoke().Dispose();
}

void UserInfoPanel::OnDeInitialize()
{
    // The subscriptions end before the controller is shut down, so neither stream reaches the
    // label or the picture after that.
    _disposables.Dispose();
    _controller->DeInitialize();
}

} // namespace Views::Screens
