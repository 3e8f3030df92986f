/*
 * Builds the settings card with its rows, its buttons and a tooltip above it, then shows the
 * controller's settings and passes taps back to it. On opening, values are read and shown first
 * and taps are bound last. After that a tap calls the controller, and the language and computer
 * player rows show what it returns. The tooltip is a pair, a panel and a tap area around it, whose
 * tweens and timer must be stopped before the pair changes direction. The buttons that leave the
 * popup are disabled together before the controller acts.
 */
#include "views/popups/SettingsPopup.h"

#include "localization/LocalizationKeys.h"
#include "localization/widgets/LocalizedText.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "views/popups/PopupParts.h"
#include "views/widgets/AnimatedToggle.h"
#include "views/widgets/SettingsButton.h"

#include <string>
#include <utility>

namespace Views::Popups
{

namespace Art = Platform::Art::ArtNames;
namespace Keys = Localization::Keys;
using Platform::Color;
using Platform::Rect;
using Platform::Vec2;
using Widgets::SettingsButton;

namespace
{
constexpr Vec2 CardSize{1080.0f, 974.0f};
constexpr float RowLeft = 60.0f;
// The margin is the same on both sides, which leaves rows of 960 on a card of 1080.
constexpr float RowWidth = CardSize.X - 2 * RowLeft;
constexpr float RowHeight = 100.0f;
constexpr float RowStep = RowHeight + 18.0f;
constexpr float FirstRowTop = 196.0f;
// Five rows are counted here by hand, so a new row needs this number and CardSize changed too. The
// rows start at 196, 314, 432, 550 and 668; the buttons stand at 816 and end at 912 of 974.
constexpr float ButtonsTop = FirstRowTop + 5 * RowStep + 30.0f;
constexpr Vec2 TooltipSize{860.0f, 364.0f};
constexpr float RoundButtonSize = 72.0f;
constexpr float ChooserValueWidth = 260.0f;
constexpr float AreaDimAlpha = 0.3f;

// Where a point of the card lies on the popup, which covers the canvas around the centred card.
Vec2 OnPopup(Vec2 cardPoint)
{
    // Card points count from the card's top left corner, while the tooltip is anchored to the
    // popup's centre. Half the card is taken off to convert: the card point (540, 487) becomes (0,
    // 0).
    return cardPoint - CardSize * 0.5f;
}
} // namespace

SettingsPopup::SettingsPopup(Views::ViewContext& context, std::unique_ptr<SettingsPopupController> controller)
    : BasePopup(context, ViewName), _controller(std::move(controller))
{
    Platform::UI::Node& card = PopupParts::AddCard(*this, context, CardSize);
    PopupParts::AddBadge(card, context, Art::IconKind::Settings);
    PopupParts::AddTitle(card, context, Keys::SettingsTitle, 92.0f);
    _closeButton = PopupParts::AddCloseButton(card, context, "_closeButton");

    // This row gets no value key, so its value is a plain label, filled by ShowLanguage with the
    // language's own name.
    const ChooserRow language =
        BuildChooserRow(card,
                        {Keys::SettingsLanguage, Art::IconKind::Language, "_previousLanguageButton",
                         "_nextLanguageButton", "_languageText", nullptr},
                        FirstRowTop);
    _previousLanguageButton = language.Previous;
    _nextLanguageButton = language.Next;
    _languageText = language.Value;
    _musicButton = BuildSwitch(card, "_musicButton", Keys::SettingsMusic, Art::IconKind::MusicOn,
                               Art::IconKind::MusicOff, FirstRowTop + RowStep);
    _soundButton = BuildSwitch(card, "_soundButton", Keys::SettingsSound, Art::IconKind::SoundOn,
                               Art::IconKind::SoundOff, FirstRowTop + 2 * RowStep);
    const float declarationsTop = FirstRowTop + 3 * RowStep;
    _declarationButton =
        BuildSwitch(card, "_declarationButton", Keys::SettingsDeclarations, Art::IconKind::Declarations,
                    Art::IconKind::Declarations, declarationsTop);

    // The information button sits in the declarations row, left of its switch; the caption
    // stops before it.
    const float toggleLeft = RowLeft + RowWidth - 28.0f - _declarationButton->Toggle().SizeDelta().X;
    const Vec2 infoCentre{toggleLeft - 24.0f - RoundButtonSize / 2, declarationsTop + RowHeight / 2};
    _infoButton = PopupParts::AddRoundButton(card, context, "_infoButton", Art::IconKind::Info, infoCentre,
                                             RoundButtonSize);
    if (Localization::LocalizedText* caption = _declarationButton->Text())
    {
        const float captionLeft = caption->AnchoredPosition().X;
        // Measured from the row's left edge, not the card's, which is why RowLeft comes off. A
        // button centred at 812 gives 812 - 36 - 16 - 60 = 700.
        const float captionRight = infoCentre.X - RoundButtonSize / 2 - 16.0f - RowLeft;
        // The size delta of a stretched caption is the difference from its parent's width, hence
        // the subtracted RowWidth. With a right end of 700 and a left end of 110 it is -370, which
        // leaves a caption of 590.
        caption->SetSizeDelta({captionRight - captionLeft - RowWidth, 0.0f});
    }

    const ChooserRow players = BuildChooserRow(
        card,
        {Keys::SettingsComputerPlayers, Art::IconKind::Profile, "_previousComputerPlayersButton",
         "_nextComputerPlayersButton", "_computerPlayersText", Keys::SettingsComputerPlayersStandard},
        FirstRowTop + 4 * RowStep);
    _previousComputerPlayersButton = players.Previous;
    _nextComputerPlayersButton = players.Next;
    // The cast holds because this row passes a value key, for which BuildChooserRow creates a
    // LocalizedText. With a null key it would be a plain Label and the cast would be wrong.
    _computerPlayersText = static_cast<Localization::LocalizedText*>(players.Value);

    // Two equal buttons share the row width with 40 between them: each is 460 wide, the first from
    // 60 and the second from 560.
    const float buttonWidth = (RowWidth - 40.0f) / 2;
    _rulesButton = PopupParts::AddTextButton(card, context,
                                             {"_rulesButton",
                                              Keys::SettingsRules,
                                              Art::ButtonStyle::Secondary,
                                              {RowLeft, ButtonsTop, buttonWidth, 96.0f}});
    _exitButton =
        PopupParts::AddTextButton(card, context,
                                  {"_exitButton",
                                   Keys::SettingsExit,
                                   Art::ButtonStyle::Danger,
                                   {RowLeft + buttonWidth + 40.0f, ButtonsTop, buttonWidth, 96.0f}});

    // Built after the card, so that the tap area and the tooltip lie over it.
    BuildTooltip(OnPopup(infoCentre));
    _bindViews.AddAction([this] { BindViews(); });
}

Views::ViewTask SettingsPopup::show(Callback beforeShow, Callback afterShow)
{
    return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::Start);
}

Views::ViewTask SettingsPopup::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide));
}

void SettingsPopup::OnInitialize(const Views::IViewDataContainer*)
{
    // The controller must be ready before its settings are read. The taps are bound at the end,
    // when every row already shows its value.
    _controller->Initialize();
    _lang = _controller->GetLanguage();
    ShowLanguage();
    // The switches show the settings as they are, without a sound.
    _musicButton->SetButtonState(_controller->IsMusicOn());
    _soundButton->SetButtonState(_controller->IsSoundOn());
    _declarationButton->SetButtonState(_controller->IsDeclarationsOn());
    ShowComputerPlayers(_controller->IsExpertComputerPlayers());
    _bindViews.Invoke().Dispose();
}

void SettingsPopup::OnDeInitialize()
{
    _controller->DeInitialize();
}

// Lays out one row with a caption on the left and a chooser on the right. The arrows and the value
// are children of the card, not of the row, so they use card coordinates, while the icon and the
// caption count from the row's corner. The caller stores the returned pointers; the nodes belong
// to the card.
SettingsPopup::ChooserRow SettingsPopup::BuildChooserRow(Platform::UI::Node& card, const ChooserLook& look,
                                                         float top)
{
    Views::ViewContext& context = Context();
    auto* row = card.Add<Platform::UI::Picture>();
    row->SetRect({RowLeft, top, RowWidth, RowHeight});
    row->SetSprite(context.Sprites.Find(std::string(Art::PanelTintable)));
    row->SetColor(Color::Hex(0xE7B549, 0.16f));

    auto* icon = PopupParts::AddPicture(*row, context, Art::Icon(look.Icon), {28.0f, 22.0f, 56.0f, 56.0f});
    icon->SetColor(PopupParts::Gold);
    auto* caption = row->Add<Localization::LocalizedText>("_caption", context.Localization, context.Timers(),
                                                          look.CaptionKey);
    // The caption runs up to the chooser's left arrow.
    const float captionWidth = RowWidth - 28.0f - 2 * RoundButtonSize - ChooserValueWidth - 16.0f - 104.0f;
    caption->SetRect({104.0f, 0.0f, captionWidth, RowHeight});
    caption->SetFontSize(36.0f);
    caption->SetWeight(Platform::FontWeight::Bold);
    caption->SetColor(PopupParts::Text);
    caption->SetFit(Platform::TextFit::Shrink);

    // The chooser on the right: previous, the choice's name, next.
    const float nextCentre = RowLeft + RowWidth - 28.0f - RoundButtonSize / 2;
    const float labelWidth = ChooserValueWidth;
    const float previousCentre = nextCentre - RoundButtonSize - labelWidth;
    const float middle = top + RowHeight / 2;
    ChooserRow chooser;
    chooser.Previous = PopupParts::AddRoundButton(card, context, look.PreviousName, Art::IconKind::ArrowLeft,
                                                  {previousCentre, middle}, RoundButtonSize);
    chooser.Next = PopupParts::AddRoundButton(card, context, look.NextName, Art::IconKind::ArrowRight,
                                              {nextCentre, middle}, RoundButtonSize);
    // A value of its own language (the language's name) or a localized one.
    if (look.ValueKey != nullptr)
    {
        chooser.Value = card.Add<Localization::LocalizedText>(look.ValueName, context.Localization,
                                                              context.Timers(), look.ValueKey);
    }
    else
    {
        chooser.Value = card.Add<Platform::UI::Label>(look.ValueName);
    }
    chooser.Value->SetRect({previousCentre + RoundButtonSize / 2, top, labelWidth, RowHeight});
    chooser.Value->SetFontSize(36.0f);
    chooser.Value->SetWeight(Platform::FontWeight::Bold);
    chooser.Value->SetColor(PopupParts::Gold);
    chooser.Value->SetAlignment(Platform::HorizontalAlign::Center);
    chooser.Value->SetFit(Platform::TextFit::Shrink);
    return chooser;
}

// The two icons stand for the on and off states and may be the same, as they are for the
// declarations.
SettingsButton* SettingsPopup::BuildSwitch(Platform::UI::Node& card, const char* name, const char* key,
                                           Art::IconKind iconOn, Art::IconKind iconOff, float top)
{
    SettingsButton::Look look;
    look.TextKey = key;
    look.IconOn = Art::Icon(iconOn);
    look.IconOff = Art::Icon(iconOff);
    auto* button = card.Add<SettingsButton>(name, Context(), look);
    button->SetRect({RowLeft, top, RowWidth, RowHeight});
    return button;
}

void SettingsPopup::BuildTooltip(Vec2 infoButtonCentre)
{
    Views::ViewContext& context = Context();
    // The tap area over everything that closes the tooltip; it only exists while the tooltip does.
    _clickableArea = Add<Platform::UI::Button>("_clickableArea");
    _clickableArea->Stretch();
    // It dims the settings a little while the tooltip is out.
    _clickableArea->SetColor(Color::Black().WithAlpha(0.0f));
    // Hidden and scaled to nothing from the start, so it does not block the settings below.
    // ShowTooltip must undo both.
    _clickableArea->SetScale(0.0f);
    _clickableArea->SetVisible(false);

    // The tooltip grows out of the information button: its pivot sits just above it.
    _tooltip = Add<Platform::UI::Node>();
    // The pivot is on the bottom edge, 62 percent along the width, so that about 533 of the 860
    // lie left of the information button and 327 right of it. Scaling keeps this point in place.
    const Vec2 growFrom{0.62f, 1.0f};
    _tooltip->SetAnchor({0.5f, 0.5f});
    _tooltip->SetPivot(growFrom);
    _tooltip->SetSizeDelta(TooltipSize);
    // Half the button and a gap of 14 are taken off the height, so the tooltip's bottom edge is 50
    // above the button's centre.
    _tooltip->SetAnchoredPosition(infoButtonCentre - Vec2{0.0f, RoundButtonSize / 2 + 14.0f});
    const float margin = static_cast<float>(Art::PanelShadowMargin);
    // The shadow art reaches past the panel by its margin on each side and is moved down by 8. It
    // is added before the backing and the frame, which cover its middle.
    auto* shadow = PopupParts::AddPicture(
        *_tooltip, context, std::string(Art::PanelShadow),
        {-margin, -margin + 8.0f, TooltipSize.X + 2 * margin, TooltipSize.Y + 2 * margin});
    shadow->SetPreserveAspect(false);
    PopupParts::AddBacking(*_tooltip, context, {0.0f, 0.0f}, TooltipSize, 1.0f);
    auto* frame = PopupParts::AddPicture(*_tooltip, context, std::string(Art::PanelPopup),
                                         {0.0f, 0.0f, TooltipSize.X, TooltipSize.Y});
    frame->SetPreserveAspect(false);
    // A tap on the panel stops here. Without this it could reach the tap area behind and close the
    // tooltip while it is being read.
    frame->SetCatchesTouches(true);
    auto* title = frame->Add<Localization::LocalizedText>("_title", context.Localization, context.Timers(),
                                                          Keys::SettingsDeclarationsInfoTitle);
    // The title ends at 750, which leaves 18 before the close button: that one is centred at 802
    // and is 68 wide, so it begins at 768.
    title->SetRect({40.0f, 26.0f, TooltipSize.X - 150.0f, 60.0f});
    title->SetFontSize(40.0f);
    title->SetWeight(Platform::FontWeight::Bold);
    title->SetColor(PopupParts::Gold);
    title->SetFit(Platform::TextFit::Shrink);
    auto* text = frame->Add<Localization::LocalizedText>("_text", context.Localization, context.Timers(),
                                                         Keys::SettingsDeclarationsInfoText);
    text->SetRect({40.0f, 104.0f, TooltipSize.X - 80.0f, TooltipSize.Y - 136.0f});
    // Starts from the label's present style, so that fields not set below keep their values.
    Platform::TextStyle style = text->Style();
    style.Size = 30.0f;
    style.Tint = PopupParts::Text;
    style.Vertical = Platform::VerticalAlign::Top;
    style.Wrap = Platform::TextWrap::Wrap;
    style.Fit = Platform::TextFit::Shrink;
    style.LineSpacing = 1.1f;
    text->SetStyle(style);
    _infoCloseButton = PopupParts::AddRoundButton(*frame, context, "_infoCloseButton", Art::IconKind::Close,
                                                  {TooltipSize.X - 58.0f, 58.0f}, 68.0f);
    // The same hidden state that HideTooltip ends in, so the first opening grows from nothing like
    // later ones.
    _tooltip->SetScale(0.0f);
    _tooltip->SetVisible(false);
}

// Runs once, from OnInitialize. The handlers capture this and the buttons are nodes of this popup.
void SettingsPopup::BindViews()
{
    _musicButton->Button().OnClick([this] { _controller->ToggleMusic(); });
    _soundButton->Button().OnClick([this] { _controller->ToggleSound(); });
    // Bound before the switch flips: IsClicked() is still the state from before the tap.
    _declarationButton->Button().OnClick(
        [this] { _controller->ChangeDeclarations(_declarationButton->IsClicked()); });
    _previousLanguageButton->OnClick([this] { ChangeLanguage(MoveDirection::Back); });
    _nextLanguageButton->OnClick([this] { ChangeLanguage(MoveDirection::Next); });
    // Two choices: either arrow goes to the other one.
    _previousComputerPlayersButton->OnClick([this]
                                            { ShowComputerPlayers(_controller->ToggleComputerPlayers()); });
    _nextComputerPlayersButton->OnClick([this]
                                        { ShowComputerPlayers(_controller->ToggleComputerPlayers()); });
    _rulesButton->OnClick(
        [this]
        {
            // Disabled before the controller is called, so that a second tap cannot start another
            // way out while this one is under way. The exit and close buttons below follow the
            // same order.
            DisableClosingButtons();
            _controller->ShowRules();
        });
    _exitButton->OnClick(
        [this]
        {
            DisableClosingButtons();
            _controller->ShowExit();
        });
    _closeButton->OnClick(
        [this]
        {
            DisableClosingButtons();
            _controller->Close();
        });
    _infoButton->OnClick([this] { ShowTooltip(); });
    _clickableArea->OnClick([this] { HideTooltip(); });
    _infoCloseButton->OnClick([this] { HideTooltip(); });
}

void SettingsPopup::ShowLanguage()
{
    _languageText->SetText(std::string(LanguagesName(_lang)));
}

// Changes the key rather than the text, so the label goes on following the language when that is
// changed in the row above.
void SettingsPopup::ShowComputerPlayers(bool expert)
{
    _computerPlayersText->SetLocalizationKey(expert ? Keys::SettingsComputerPlayersExpert
                                                    : Keys::SettingsComputerPlayersStandard);
}

void SettingsPopup::ChangeLanguage(MoveDirection direction)
{
    // The controller gets the language now shown and returns the one to show next. Keeping the
    // result in _lang makes the next tap step on from there.
    _lang = _controller->ChangeLanguage(_lang, direction);
    ShowLanguage();
}

void SettingsPopup::DisableClosingButtons()
{
    DisableButtons({_rulesButton, _exitButton, _closeButton});
}

// Can also be called while the tooltip is still closing, so everything left over from HideTooltip
// is stopped before the new tweens start.
void SettingsPopup::ShowTooltip()
{
    Platform::Tweens& tweens = Context().Tweens();
    _isTooltipShown = true;
    // The timer of an earlier HideTooltip would otherwise remove the tap area while the tooltip is
    // out.
    _areaShrink.Cancel();
    _clickableArea->SetVisible(true);
    _clickableArea->SetScale(1.0f);
    tweens.Kill(*_clickableArea);
    tweens.Fade(*_clickableArea, AreaDimAlpha, _showHideDuration);
    // The closing tween hides the tooltip when it completes, so it has to be stopped before the
    // tooltip is made visible again.
    tweens.Kill(*_tooltip);
    _tooltip->SetVisible(true);
    tweens.Scale(*_tooltip, 1.0f, _showHideDuration);
}

// A tap during the closing comes here again, as the tap area is still there. Each call therefore
// drops the earlier tweens and timer and starts the full duration anew.
void SettingsPopup::HideTooltip()
{
    Platform::Tweens& tweens = Context().Tweens();
    _isTooltipShown = false;
    tweens.Kill(*_tooltip);
    // Hidden only on completion, since hiding it now would cut off the shrinking.
    tweens.Scale(*_tooltip, 0.0f, _showHideDuration).OnComplete([this] { _tooltip->SetVisible(false); });
    // The tap area goes once the tooltip has; until then a tap still lands on it.
    tweens.Kill(*_clickableArea);
    tweens.Fade(*_clickableArea, 0.0f, _showHideDuration);
    _areaShrink.Cancel();
    // Takes as long as the fade and the tooltip's shrinking, so the three end together. The handle
    // is kept for ShowTooltip to cancel, and the lifetime ties the callback, which captures this,
    // to the popup.
    _areaShrink = Context().Timers().After(_showHideDuration, GetLifetime(),
                                           [this]
                                           {
                                               _clickableArea->SetScale(0.0f);
                                               _clickableArea->SetVisible(false);
                                           });
}

} // namespace Views::Popups
