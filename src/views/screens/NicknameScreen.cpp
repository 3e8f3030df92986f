/*
 * Lets the user edit a nickname and an avatar, while the controller keeps the chosen index and
 * judges the result. The constructor builds the fixed nodes; the first OnInitialize runs Bind,
 * which attaches the handlers and fills the avatar strip. The screen then takes its starting
 * values from the controller. Avatar taps and arrow presses change the controller's index first,
 * and RefreshAvatars redraws the strip from it. Confirming sends the text and the sprite to the
 * controller, and a refusal comes back as a visual reset of the field.
 */
#include "views/screens/NicknameScreen.h"

#include "localization/ILocalizationProvider.h"
#include "localization/LocalizationKeys.h"
#include "localization/widgets/LocalizedText.h"
#include "log/Log.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollStrip.h"
#include "platform/ui/TextInput.h"
#include "platform/window/Vibrator.h"
#include "views/screens/Avatar.h"
#include "views/screens/ScreenWidgets.h"

#include <stdexcept>
#include <string>

namespace Views::Screens
{

namespace Art = Platform::Art::ArtNames;
namespace Keys = Localization::Keys;
using Platform::Rect;

namespace
{
// The card in the middle of the screen, and the places inside it.
constexpr Rect CardRect{260.0f, 60.0f, 1400.0f, 960.0f};
// These places are relative to the card, not the screen. StripRect, for instance, is centred in
// the 1400 wide card: (1400 - 1040) / 2 = 180.
constexpr Rect AvatarRect{110.0f, 200.0f, 260.0f, 260.0f};
constexpr Rect FrameRect{450.0f, 262.0f, 840.0f, 104.0f};
constexpr float StripTop = 590.0f;
constexpr float StripHeight = 180.0f;
constexpr Rect StripRect{180.0f, StripTop, 1040.0f, StripHeight};
constexpr float ArrowSize = 96.0f;
constexpr float ButtonsTop = 820.0f;
constexpr Rect CancelRect{300.0f, ButtonsTop, 380.0f, 96.0f};
constexpr Rect ConfirmRect{720.0f, ButtonsTop, 380.0f, 96.0f};
// Centred for use without the cancel button: (1400 - 380) / 2 = 510. The pair of buttons spans 300
// to 1100, which is centred too.
constexpr Rect ConfirmAloneRect{510.0f, ButtonsTop, 380.0f, 96.0f};

// The avatars of the strip.
constexpr float StripAvatarSize = 120.0f;
constexpr float StripAvatarGap = 28.0f;
constexpr float StripPadding = 24.0f;

// The field's placeholder, normal and after an empty confirm.
constexpr Platform::Color PlaceholderColor = Platform::Color::White().WithAlpha(0.55f);
constexpr Platform::Color RefusedPlaceholderColor = ScreenWidgets::Danger;

// The shake of an empty confirm: a punch to the right.
const Platform::PunchSettings RefusalShake{{20.0f, 0.0f}, 1.2, 25.0f, 1.0f};
} // namespace

NicknameScreen::NicknameScreen(ViewContext& context, std::unique_ptr<NicknameScreenController> controller)
    : BaseScreen(context, ViewName), _controller(std::move(controller))
{
    BuildTemplate();
    _bindViews.AddAction([this] { Bind(); });
}

void NicknameScreen::BuildTemplate()
{
    ViewContext& context = Context();
    ScreenWidgets::AddFelt(Content(), context);
    auto* card = ScreenWidgets::AddPanel(Content(), context, "_card", CardRect);
    ScreenWidgets::AddText(*card, context, "_title", Keys::NicknameTitle,
                           {40.0f, 36.0f, CardRect.W - 80.0f, 80.0f}, ScreenWidgets::Title());
    auto subtitle = ScreenWidgets::Body();
    subtitle.Tint = ScreenWidgets::Muted;
    subtitle.Align = Platform::HorizontalAlign::Center;
    ScreenWidgets::AddText(*card, context, "_subtitle", Keys::NicknameSubtitle,
                           {40.0f, 118.0f, CardRect.W - 80.0f, 44.0f}, subtitle);

    // The chosen avatar, large, in its gold ring.
    _avatarImage = card->Add<Avatar>("_avatarImage", context.Sprites);
    _avatarImage->SetRect(AvatarRect);
    // This avatar only displays the choice; choosing happens in the strip and through the arrows.
    _avatarImage->SetTappable(false);
    _avatarImage->SetSelected(true);

    // The nickname field with its clear button inside, and the length hint under it.
    _nicknameFrame = ScreenWidgets::AddPicture(*card, context, "_nicknameFrame", Art::PanelInset, FrameRect);
    if (!_nicknameFrame->GetSprite())
    {
        _nicknameFrame->SetColor(ScreenWidgets::InsetDark);
    }
    // Read before any shake can move the frame, so RefuseEmptyNickname has a true position to
    // return to.
    _frameRestPosition = _nicknameFrame->AnchoredPosition();
    _nicknameInput = _nicknameFrame->Add<Platform::UI::TextInput>("_nicknameInput");
    // The input ends at 8 + 728 = 736, just short of the clear button that starts at 840 - 96 =
    // 744, so the two do not overlap.
    _nicknameInput->SetRect({8.0f, 0.0f, FrameRect.W - 112.0f, FrameRect.H});
    _nicknameInput->SetColor(Platform::Color::Clear());
    Platform::TextStyle inputStyle;
    inputStyle.Size = 40.0f;
    inputStyle.Tint = ScreenWidgets::Text;
    _nicknameInput->SetStyle(inputStyle);
    _nicknameInput->SetPadding(24.0f);
    _nicknameInput->SetPlaceholderColor(PlaceholderColor);
    _resetButton =
        ScreenWidgets::AddIconButton(*_nicknameFrame, context, "_resetButton", Art::IconKind::Close,
                                     {FrameRect.W - 96.0f, 12.0f, 80.0f, 80.0f});
    auto* hint =
        ScreenWidgets::AddText(*card, context, "_lengthHint", Keys::NicknameLengthHint,
                               {FrameRect.X + 12.0f, FrameRect.Bottom() + 14.0f, FrameRect.W - 24.0f, 36.0f},
                               ScreenWidgets::Caption());
    // The hint takes its number from the controller's constant, so the text shown follows a change
    // of that constant.
    hint->SetParameters({static_cast<int>(NicknameScreenController::MaxNicknameLength)});

    // The strip of avatars between its two buttons.
    auto heading = ScreenWidgets::Heading();
    heading.Align = Platform::HorizontalAlign::Center;
    ScreenWidgets::AddText(*card, context, "_avatarTitle", Keys::NicknameAvatarTitle,
                           {40.0f, StripTop - 86.0f, CardRect.W - 80.0f, 56.0f}, heading);
    // Centres the arrows on the strip's height: 590 + (180 - 96) / 2 = 632.
    const float arrowTop = StripTop + (StripHeight - ArrowSize) * 0.5f;
    _leftButton =
        ScreenWidgets::AddIconButton(*card, context, "_leftButton", Art::IconKind::ArrowLeft,
                                     {StripRect.X - ArrowSize - 24.0f, arrowTop, ArrowSize, ArrowSize});
    _rightButton = ScreenWidgets::AddIconButton(*card, context, "_rightButton", Art::IconKind::ArrowRight,
                                                {StripRect.Right() + 24.0f, arrowTop, ArrowSize, ArrowSize});
    auto* stripBack = ScreenWidgets::AddPicture(*card, context, {}, Art::PanelInset, StripRect);
    if (!stripBack->GetSprite())
    {
        stripBack->SetColor(ScreenWidgets::InsetDark);
    }
    _avatarStrip = card->Add<Platform::UI::ScrollStrip>("_avatarStrip");
    _avatarStrip->SetRect(StripRect);
    _avatarParent = &_avatarStrip->Content();
    for (int index = 0; index < Art::AvatarCount; ++index)
    {
        // One entry is added per index whatever Find returns, so the size of this list is the
        // avatar count that Bind and MoveAvatar use.
        _avatarSprites.push_back(context.Sprites.Find(Art::Avatar(index)));
    }

    _cancelButton = ScreenWidgets::AddTextButton(*card, context, "_cancelButton", Keys::NicknameCancel,
                                                 CancelRect, Art::ButtonStyle::Secondary);
    _confirmButton =
        ScreenWidgets::AddTextButton(*card, context, "_confirmButton", Keys::NicknameConfirm, ConfirmRect,
                                     Art::ButtonStyle::Primary, Art::IconKind::Check);
}

ViewTask NicknameScreen::show(Callback beforeShow, Callback afterShow)
{
    // The fade is waited for to its end, then as long again before the screen takes taps.
    return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::End,
                  _showHideDuration);
}

ViewTask NicknameScreen::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide), _showHideDuration);
}

void NicknameScreen::OnInitialize(const IViewDataContainer*)
{
    // Must come before RefreshAvatars below, which works on the avatars that Bind creates. Later
    // openings skip it, so the strip is not filled twice.
    _bindViews.Invoke().Dispose();
    // Called before the stored nickname and the avatar index are read from the controller.
    _controller->Initialize();

    if (_controller->HasStoredNickname())
    {
        _isFirstTime = false;
        _nicknameInput->SetText(_controller->StoredNickname());
        _cancelButton->SetVisible(true);
        _confirmButton->SetRect(ConfirmRect);
    }
    else
    {
        // Confirm passes this flag on, so the controller can tell a first choice from an edit.
        _isFirstTime = true;
        _cancelButton->SetVisible(false);
        _confirmButton->SetRect(ConfirmAloneRect);
    }
    _avatarImage->Set(_controller->avatarIndex);
    // Opening on the stored avatar: the strip is already there, not scrolling in.
    RefreshAvatars(0.0);
}

void NicknameScreen::OnDeInitialize()
{
    _controller->DeInitialize();
}

void NicknameScreen::Bind()
{
    _resetButton->OnClick([this] { _nicknameInput->SetText({}); });
    _confirmButton->OnClick([this] { Confirm(); });
    // Shown only to a user with a stored nickname: a first-time user cannot leave without one.
    _cancelButton->OnClick([this] { _controller->Cancel(); });
    _leftButton->OnClick([this] { MoveAvatar(-1); });
    _rightButton->OnClick([this] { MoveAvatar(+1); });
    _nicknameInput->OnChanged([this](const std::string& text) { ApplyLengthRule(text); });
    // Return in the field confirms, as the button does.
    Own(_nicknameInput->Submitted.Subscribe([this](const std::string&) { Confirm(); }));

    const float step = StripAvatarSize + StripAvatarGap;
    const int count = static_cast<int>(_avatarSprites.size());
    // With 14 avatars the width is 2 * 24 + 14 * 120 + 13 * 28 = 2092. The last avatar starts at
    // 24 + 13 * 148 = 1948 and ends at 2068, leaving the same padding of 24 on the right.
    _avatarStrip->SetContentWidth(2.0f * StripPadding + count * StripAvatarSize +
                                  (count - 1) * StripAvatarGap);
    for (int index = 0; index < count; ++index)
    {
        auto* avatar =
            _avatarParent->Add<Avatar>("_avatars[" + std::to_string(index) + "]", Context().Sprites);
        avatar->SetRect({StripPadding + index * step, (StripHeight - StripAvatarSize) * 0.5f, StripAvatarSize,
                         StripAvatarSize});
        avatar->Set(index);
        // The index is captured by value because the loop variable is gone by the time of the tap.
        avatar->Button().OnClick([this, index] { ChooseAvatar(index); });
        _avatars.push_back(avatar);
    }

    FollowLanguage();
    Context().Timers().EveryFrame(GetLifetime(), [this](double) { CheckBackKey(); });
}

void NicknameScreen::FollowLanguage()
{
    // The field's placeholder is the current language's.
    Localization::ILocalizationProvider& texts = Context().Localization;
    Own(texts.Language().Subscribe(
        [this, &texts](Localization::LocalizationLanguage)
        {
            try
            {
                // If the lookup throws, SetPlaceholder is not reached and the field keeps its
                // previous placeholder.
                _nicknameInput->SetPlaceholder(texts.GetLocalizedTextByKey(Keys::NicknamePlaceholder));
            }
            catch (const std::invalid_argument& error)
            {
                // A text missing from a table must not take the screen down with it.
                Log::Error("{}: {}", Name(), error.what());
            }
        }));
}

void NicknameScreen::CheckBackKey()
{
    // The controller has the last word, so a back key on the front screen can still be ignored.
    if (Context().Input().BackReleased() && IsFrontScreen() && _controller->CanCancelWithBackKey())
    {
        _controller->Cancel();
    }
}

// Brings the strip into line with the controller's index, so callers must update the controller
// first. A duration of zero or less places the strip at once.
void NicknameScreen::RefreshAvatars(double scrollDuration)
{
    const int index = _controller->avatarIndex;
    const int count = static_cast<int>(_avatars.size());
    for (int j = 0; j < count; ++j)
    {
        Avatar& avatar = *_avatars[static_cast<std::size_t>(j)];
        // The current avatar is disabled, so tapping it again does nothing.
        avatar.Button().SetInteractable(j != index);
        avatar.SetSelected(j == index);
    }
    _leftButton->SetVisible(index != 0);
    _rightButton->SetVisible(index != count - 1);
    // Maps the index to a scroll position from 0 to 1: with 14 avatars, index 0 gives 0, index 5
    // about 0.38 and index 13 gives 1. A single avatar would divide by zero, hence the fixed 0.
    const float position = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
    // Stops a scroll still running from an earlier choice, which would otherwise compete with the
    // new position.
    Context().Tweens().Kill(*_avatarStrip);
    if (scrollDuration > 0.0)
    {
        Context().Tweens().Scroll(*_avatarStrip, position, scrollDuration);
    }
    else
    {
        _avatarStrip->SetHorizontalPosition(position);
    }
}

void NicknameScreen::ChooseAvatar(int index)
{
    _avatarImage->Set(index);
    _controller->ChooseAvatar(index);
    RefreshAvatars(_showHideDuration);
}

void NicknameScreen::MoveAvatar(int step)
{
    // The controller reports whether the index moved, and the large picture changes only then. The
    // strip is refreshed either way, which also brings the chosen avatar back into view after
    // manual scrolling.
    if (_controller->MoveAvatar(step, static_cast<int>(_avatarSprites.size())))
    {
        _avatarImage->Set(_controller->avatarIndex);
    }
    RefreshAvatars(_showHideDuration);
}

void NicknameScreen::ApplyLengthRule(const std::string& text)
{
    // Any change of the text ends the refused state, so the red placeholder does not outlast the
    // next edit.
    if (_fieldState == FieldState::Refused)
    {
        _fieldState = FieldState::Normal;
        _nicknameInput->SetPlaceholderColor(PlaceholderColor);
    }
    const std::string limited = NicknameScreenController::LimitNickname(text);
    // The text is written back only when the limit altered it. If that write raises another
    // change, the shortened text passes unaltered and the rule stops there.
    if (limited != text)
    {
        _nicknameInput->SetText(limited);
    }
}

void NicknameScreen::Confirm()
{
    const std::string nickname = _nicknameInput->Text();
    const auto sprite = _avatarImage->GetAvatarSprite(_controller->avatarIndex);
    // Only a refusal needs an answer here; other results call for nothing more from this method.
    if (_controller->Confirm(nickname, sprite, _isFirstTime) ==
        NicknameScreenController::ConfirmResult::Refused)
    {
        RefuseEmptyNickname();
    }
}

void NicknameScreen::RefuseEmptyNickname()
{
    // Spaces alone go, so that the red placeholder shows.
    _nicknameInput->SetText({});
    // Set after the field is cleared, because a change raised by the clearing would run
    // ApplyLengthRule and put the state back to Normal.
    _fieldState = FieldState::Refused;
    _nicknameInput->SetPlaceholderColor(RefusedPlaceholderColor);
    // A second refusal during a shake would otherwise start from a shifted frame, so the running
    // tween is stopped and the frame put back first.
    Context().Tweens().Kill(*_nicknameFrame);
    _nicknameFrame->SetAnchoredPosition(_frameRestPosition);
    Context().Tweens().Punch(*_nicknameFrame, RefusalShake);
    // Vibration is optional, and without it the refusal is only visual.
    if (Context().Vibration)
    {
        Context().Vibration->Vibrate();
    }
}

} // namespace Views::Screens
