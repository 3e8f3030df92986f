#include "views/gameplay/GameplayScreen.h"

#include "localization/LocalizationKeys.h"
#include "localization/widgets/LocalizedText.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/system/Lifecycle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TemplateRegistry.h"
#include "views/widgets/SettingsButton.h"

#include <utility>

namespace Views::Gameplay
{

namespace Art = Platform::Art::ArtNames;
using Platform::Color;
using Platform::UI::Button;
using Platform::UI::ButtonLook;
using Platform::UI::ButtonState;
using Platform::UI::Picture;

namespace
{
constexpr Color PanelColor = Color::Hex(0x0F2219);
constexpr Color PanelBorderColor = Color::Hex(0x2F5A45);
constexpr Color AccentColor = Color::Hex(0xE7B549);
constexpr Color TextColor = Color::Hex(0xF5F3EE);
// The settings icon while its button is locked after a deal.
constexpr float LockedIconAlpha = 0.35f;

constexpr float Margin = 40.0f;
constexpr float RoundButtonSize = 96.0f;
constexpr float PanelButtonHeight = 96.0f;
constexpr float PanelInnerWidth = GameplayScreen::SettingsPanelWidth - 2.0f * Margin;
constexpr float SwitchHeight = 104.0f;

std::shared_ptr<const Platform::Sprite> SpriteOf(const ViewContext& context, std::string_view name)
{
    // Views tests run without the art: the pictures are plain rectangles there.
    return context.Sprites.Find(std::string(name));
}

// A wide button of the menu: its icon on the left and its caption beside it.
Button* AddPanelButton(ViewContext& context, Platform::UI::Node& panel, const std::string& name,
                       Art::ButtonStyle style, Art::IconKind icon, const char* captionKey, float top)
{
    auto* button = panel.Add<Button>(name);
    button->SetRect({Margin, top, PanelInnerWidth, PanelButtonHeight});
    button->SetSprite(SpriteOf(context, Art::Button(style, Art::ButtonLook::Normal)));
    button->SetLook(ButtonState::Pressed,
                    ButtonLook{SpriteOf(context, Art::Button(style, Art::ButtonLook::Pressed))});
    button->SetLook(ButtonState::Disabled,
                    ButtonLook{SpriteOf(context, Art::Button(style, Art::ButtonLook::Disabled))});

    auto* image = button->Add<Picture>("_icon");
    image->SetRect({28.0f, (PanelButtonHeight - Art::IconSize) / 2.0f, static_cast<float>(Art::IconSize),
                    static_cast<float>(Art::IconSize)});
    image->SetSprite(SpriteOf(context, Art::Icon(icon)));
    image->SetColor(TextColor);

    auto* caption =
        button->Add<Localization::LocalizedText>("_text", context.Localization, context.Timers(), captionKey);
    caption->SetRect({108.0f, 0.0f, PanelInnerWidth - 108.0f - 24.0f, PanelButtonHeight});
    caption->SetFontSize(32.0f);
    caption->SetWeight(Platform::FontWeight::Bold);
    caption->SetColor(TextColor);
    caption->SetAlignment(Platform::HorizontalAlign::Left);
    caption->SetFit(Platform::TextFit::Shrink);
    return button;
}

// A switch of the menu: its icon, its caption and the toggle at its right end.
Widgets::SettingsButton* AddSwitch(ViewContext& context, Platform::UI::Node& panel, const std::string& name,
                                   const char* captionKey, Art::IconKind on, Art::IconKind off, float top)
{
    Widgets::SettingsButton::Look look;
    look.TextKey = captionKey;
    look.IconOn = Art::Icon(on);
    look.IconOff = Art::Icon(off);
    look.TextSize = 32.0f;
    auto* button = panel.Add<Widgets::SettingsButton>(name, context, look);
    button->SetRect({Margin, top, PanelInnerWidth, SwitchHeight});
    return button;
}
} // namespace

GameplayScreen::GameplayScreen(ViewContext& context, std::unique_ptr<GameplayScreenController> controller)
    : BaseScreen(context, ViewName), _controller(std::move(controller))
{
    // The menu lies beneath the container, which covers it while the game is on.
    BuildSettingsPanel(Content());
    BuildContainer(Content());
    _bindViews.AddAction([this] { BindViews(); });
}

void GameplayScreen::CloseSettings(float delay)
{
    LockSettingsButton(true);
    if (_state == State::Settings)
    {
        SettingsButtonHandler();
    }
    // A later deal keeps the button locked for its own whole delay.
    _settingsUnlock.Cancel();
    _settingsUnlock = Context().Timers().After(delay, GetLifetime(), [this] { LockSettingsButton(false); });
}

void GameplayScreen::LockSettingsButton(bool locked)
{
    // The button greys itself; its icon dims with it, so that the lock shows.
    _settingsButton->SetInteractable(!locked);
    _settingsIcon->SetColor(locked ? TextColor.WithAlpha(LockedIconAlpha) : TextColor);
}

ViewTask GameplayScreen::show(Callback beforeShow, Callback afterShow)
{
    return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::End);
}

ViewTask GameplayScreen::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide));
}

void GameplayScreen::OnInitialize(const IViewDataContainer*)
{
    _controller->Initialize();
    _onJoinRoom = _controller->OnJoinRoom.Subscribe([this] { ReplaceTableView(); });
    _onFindRoom = _controller->OnFindRoom.Subscribe([this] { RemoveTableView(); });
    _onGetCards = _controller->OnGetCards.Subscribe([this](float delay) { CloseSettings(delay); });
    _onFocusChanged = Context().AppLifecycle.FocusChanged.Subscribe(
        [this](bool hasFocus) { _controller->MuteUnmuteSound(hasFocus); });
    _bindViews.Invoke().Dispose();
}

void GameplayScreen::OnDeInitialize()
{
    _onJoinRoom.Dispose();
    _onFindRoom.Dispose();
    _onGetCards.Dispose();
    _onFocusChanged.Dispose();
    _controller->DeInitialize();
}

void GameplayScreen::BuildSettingsPanel(Platform::UI::Node& content)
{
    ViewContext& context = Context();
    _settingsPanel = content.Add<Picture>("_settingsPanel");
    _settingsPanel->SetAnchorMin({1.0f, 0.0f});
    _settingsPanel->SetAnchorMax({1.0f, 1.0f});
    _settingsPanel->SetPivot({1.0f, 0.5f});
    _settingsPanel->SetSizeDelta({SettingsPanelWidth, 0.0f});
    _settingsPanel->SetAnchoredPosition({0.0f, 0.0f});
    _settingsPanel->SetColor(PanelColor);
    _settingsPanel->SetFillsWindow(true);
    // Taps on the panel's empty parts stop there.
    _settingsPanel->SetCatchesTouches(true);
    // Closed, the container covers it all.
    _settingsPanel->SetVisible(false);

    auto* edge = _settingsPanel->Add<Picture>();
    edge->SetAnchorMin({0.0f, 0.0f});
    edge->SetAnchorMax({0.0f, 1.0f});
    edge->SetPivot({0.0f, 0.5f});
    edge->SetSizeDelta({2.0f, 0.0f});
    edge->SetAnchoredPosition({0.0f, 0.0f});
    edge->SetColor(PanelBorderColor);
    edge->SetFillsWindow(true);

    auto* title = _settingsPanel->Add<Localization::LocalizedText>(
        "_title", context.Localization, context.Timers(), Localization::Keys::GameplaySettingsTitle);
    title->SetRect({Margin, 44.0f, PanelInnerWidth, 72.0f});
    title->SetFontSize(42.0f);
    title->SetWeight(Platform::FontWeight::Bold);
    title->SetColor(AccentColor);
    title->SetAlignment(Platform::HorizontalAlign::Center);
    title->SetFit(Platform::TextFit::Shrink);

    auto* divider = _settingsPanel->Add<Picture>();
    divider->SetRect({Margin, 136.0f, PanelInnerWidth, 2.0f});
    divider->SetColor(PanelBorderColor);

    _musicButton =
        AddSwitch(context, *_settingsPanel, "_musicButton", Localization::Keys::GameplaySettingsMusic,
                  Art::IconKind::MusicOn, Art::IconKind::MusicOff, 172.0f);
    _soundButton =
        AddSwitch(context, *_settingsPanel, "_soundButton", Localization::Keys::GameplaySettingsSound,
                  Art::IconKind::SoundOn, Art::IconKind::SoundOff, 172.0f + SwitchHeight + 24.0f);

    // The rules under the switches; leaving, the one step that cannot be undone, apart at the bottom.
    const float switchesEnd = 172.0f + 2.0f * SwitchHeight + 24.0f;
    auto* rulesDivider = _settingsPanel->Add<Picture>();
    rulesDivider->SetRect({Margin, switchesEnd + 32.0f, PanelInnerWidth, 2.0f});
    rulesDivider->SetColor(PanelBorderColor);
    _helpButton =
        AddPanelButton(context, *_settingsPanel, "_helpButton", Art::ButtonStyle::Secondary,
                       Art::IconKind::Rules, Localization::Keys::GameplaySettingsRules, switchesEnd + 66.0f);
    _leaveButton = AddPanelButton(context, *_settingsPanel, "_leaveButton", Art::ButtonStyle::Danger,
                                  Art::IconKind::Leave, Localization::Keys::GameplaySettingsLeave,
                                  1080.0f - Margin - PanelButtonHeight);
}

void GameplayScreen::BuildContainer(Platform::UI::Node& content)
{
    ViewContext& context = Context();
    _container = content.Add<Platform::UI::Node>("_container");
    _container->Stretch();

    // The felt is the container's first child; the table goes right above it.
    auto* felt = _container->Add<Picture>("_background");
    felt->Stretch();
    felt->SetFillsWindow(true);
    felt->SetSprite(SpriteOf(context, Art::TableFelt));
    if (!felt->GetSprite())
    {
        felt->SetColor(Color::Hex(0x1C6B47));
    }
    // The felt hides the menu beneath it, taps included.
    felt->SetCatchesTouches(true);

    _settingsButton = _container->Add<Button>("_settingsButton");
    _settingsButton->SetAnchor({1.0f, 0.0f});
    _settingsButton->SetPivot({1.0f, 0.0f});
    _settingsButton->SetSize({RoundButtonSize, RoundButtonSize});
    _settingsButton->SetAnchoredPosition({-Margin, Margin});
    _settingsButton->SetSprite(SpriteOf(context, Art::RoundButtonNormal));
    _settingsButton->SetLook(ButtonState::Pressed, ButtonLook{SpriteOf(context, Art::RoundButtonPressed)});
    _settingsIcon = _settingsButton->Add<Picture>("_icon");
    _settingsIcon->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                         {static_cast<float>(Art::IconSize), static_cast<float>(Art::IconSize)});
    _settingsIcon->SetSprite(SpriteOf(context, Art::Icon(Art::IconKind::Settings)));
    _settingsIcon->SetColor(TextColor);
}

void GameplayScreen::BindViews()
{
    _settingsButton->OnClick([this] { SettingsButtonHandler(); });
    _leaveButton->OnClick([this] { SlideTo(State::Game, [this] { _controller->LeaveButtonHandler(); }); });
    _helpButton->OnClick([this] { SlideTo(State::Game, [this] { _controller->HelpButtonHandler(); }); });

    // The switches show the stored levels; each tap reports the state from before it.
    _musicButton->SetButtonState(_controller->GetMusicState());
    _soundButton->SetButtonState(_controller->GetSoundState());
    _musicButton->Button().OnClick([this] { _controller->MusicMuteUnmute(!_musicButton->IsClicked()); });
    _soundButton->Button().OnClick([this] { _controller->SoundMuteUnmute(!_soundButton->IsClicked()); });

    Context().Timers().EveryFrame(GetLifetime(), [this](double) { CheckBackKey(); });
}

void GameplayScreen::SettingsButtonHandler()
{
    _settingsAnimation.Kill();
    _controller->PlayButtonSound();
    SlideTo(_state == State::Settings ? State::Game : State::Settings);
}

void GameplayScreen::SlideTo(State state, std::function<void()> then)
{
    // One slide at a time: a new one takes over from where the container is.
    _settingsAnimation.Kill();
    _state = state;
    // The menu is drawn only while the container leaves some of it uncovered: hidden beneath the
    // table it would still cost a good part of every frame on the software renderer.
    _settingsPanel->SetVisible(true);
    const float x = state == State::Settings ? -_settingsPanel->Size().X : 0.0f;
    _settingsAnimation = Context().Tweens().AnchorMoveX(*_container, x, SlideDuration);
    _settingsAnimation.OnComplete(
        [this, state, then = std::move(then)]
        {
            _settingsPanel->SetVisible(state == State::Settings);
            if (then)
            {
                then();
            }
        });
}

void GameplayScreen::ReplaceTableView()
{
    const unsigned change = ++_tableChange;
    RetireTableView();
    // The new table comes once the old one has gone; of several JoinRooms in a row only the
    // latest makes one.
    Sequence()
        .Await([this] { return _tableRetired; })
        .Do(
            [this, change]
            {
                if (change == _tableChange)
                {
                    CreateTableView();
                }
            })
        .Start()
        .LogFailure("Replacing the table");
}

void GameplayScreen::RemoveTableView()
{
    ++_tableChange;
    RetireTableView();
}

void GameplayScreen::RetireTableView()
{
    Platform::UI::NodeHandle<BaseView> old = _tableView;
    if (!old)
    {
        return;
    }
    _tableView.Reset();
    // The table stays on screen for its hide, then lets go of its game and goes. A hide that
    // fails does not keep it there, nor keep the next game from getting its table.
    const auto retire = [old]
    {
        if (BaseView* table = old.Get())
        {
            table->DeInitialize();
            table->Destroy();
        }
    };
    const ViewTaskSource retired;
    const ViewTask hidden = old->HideAsync();
    hidden.LogFailure("Hiding the table");
    hidden.Then(
        [retire, retired]
        {
            retire();
            retired.Finish();
        },
        [retire, retired](std::exception_ptr)
        {
            retire();
            retired.Finish();
        });
    _tableRetired = retired.Task();
}

void GameplayScreen::CreateTableView()
{
    auto* table = Context().Templates.InstantiateInto<BaseView>(TableViewPath, *_container);
    table->SetSiblingIndex(TableSiblingIndex);
    _tableView = table;
    table->Initialize(nullptr);
}

void GameplayScreen::CheckBackKey()
{
    // Only the front screen answers: not while it fades in, nor on its way out, nor while the
    // loading screen still lies over it, nor once it has let go of its game.
    if (!IsInitialized() || !Context().Input().BackReleased() || !IsFrontScreen())
    {
        return;
    }
    _controller->OpenLeaveGamePopup();
}

} // namespace Views::Gameplay
