/*
 * Builds a settings row (background, optional icon, optional caption, sliding switch) and keeps
 * its parts in step with one flag, _isClicked. The row's button covers everything; on a tap it
 * runs the click handlers first and then Tap, which flips the flag and calls ApplyState.
 * SetButtonState reaches the same Tap from code, without running click handlers. ApplyState is the
 * one place that turns the flag into sprites, colours and tweens.
 */
#include "views/widgets/SettingsButton.h"

#include "localization/widgets/LocalizedText.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "views/framework/ViewContext.h"
#include "views/widgets/AnimatedToggle.h"

#include <functional>
#include <utility>

namespace Views::Widgets
{

namespace Art = Platform::Art::ArtNames;

namespace
{
constexpr float SidePadding = 28.0f;
constexpr float IconSize = 56.0f;

// The row's button: the switch flips only after every click handler has run, so a handler sees
// the state from before the tap however late it was bound.
class SwitchButton final : public Platform::UI::Button
{
public:
    SwitchButton(std::string name, std::function<void()> afterTap)
        : Button(std::move(name)), _afterTap(std::move(afterTap))
    {
    }

protected:
    void OnRelease(bool inside) override
    {
        // Decided before the base call, since a click handler may disable the row; the tap that
        // ran the handlers then still flips the switch.
        const bool taps = inside && IsInteractable() && IsInteractableInTree() && !IsDestroyed();
        Button::OnRelease(inside);
        // A handler may also have destroyed the row, and then there is nothing left to flip.
        if (taps && !IsDestroyed())
        {
            _afterTap();
        }
    }

private:
    std::function<void()> _afterTap;
};
} // namespace

SettingsButton::SettingsButton(std::string name, Views::ViewContext& context, const Look& look)
    : Node(std::move(name)), _context(context), _backgroundEnabledColor(look.BackgroundEnabledColor),
      _backgroundDisabledColor(look.BackgroundDisabledColor), _textEnabledColor(look.TextEnabledColor),
      _textDisabledColor(look.TextDisabledColor), isBackgroundExist(look.IsBackgroundExist)
{
    const Platform::SpriteRegistry& sprites = context.Sprites;
    SetSizeDelta({640.0f, 104.0f});

    // Tap is passed as the after-tap callback, not bound with OnClick, where it would run ahead of
    // handlers the owner binds later.
    _button = Add<SwitchButton>("_button", [this] { Tap(); });
    _button->Stretch();
    _button->SetColor(Platform::Color::Clear());
    _button->SetLook(Platform::UI::ButtonState::Pressed, {nullptr, Platform::Color::Clear()});
    _button->SetLook(Platform::UI::ButtonState::Disabled, {nullptr, Platform::Color::Clear()});

    _backgroundImage = _button->Add<Platform::UI::Picture>("_backgroundImage");
    _backgroundImage->Stretch();
    _backgroundImage->SetSprite(sprites.Find(std::string(Art::PanelTintable)));
    // With a background of its own the row keeps this colour and later changes just its opacity;
    // without one, ApplyState tints the whole colour.
    _backgroundImage->SetColor(isBackgroundExist ? look.BackgroundColor : _backgroundEnabledColor);

    float textLeft = SidePadding;
    // An empty IconOn means no icon, whatever IconOff holds. An empty IconOff shows the IconOn
    // sprite in both states.
    _hasIcon = !look.IconOn.empty();
    if (_hasIcon)
    {
        _sprites = {sprites.Find(look.IconOn),
                    sprites.Find(look.IconOff.empty() ? look.IconOn : look.IconOff)};
        _iconImage = _button->Add<Platform::UI::Picture>("_iconImage");
        _iconImage->SetAnchor({0.0f, 0.5f});
        _iconImage->SetPivot({0.0f, 0.5f});
        _iconImage->SetSizeDelta({IconSize, IconSize});
        _iconImage->SetAnchoredPosition({SidePadding, 0.0f});
        _iconImage->SetPreserveAspect(true);
        _iconImage->SetColor(look.IconTint);
        // With an icon the caption starts at 28 + 56 + 20 = 104, without one at 28.
        textLeft += IconSize + 20.0f;
    }

    _animatedToggle = _button->Add<AnimatedToggle>("_animatedToggle", sprites, context.Tweens());
    _animatedToggle->SetAnchor({1.0f, 0.5f});
    _animatedToggle->SetPivot({1.0f, 0.5f});
    _animatedToggle->SetAnchoredPosition({-SidePadding, 0.0f});
    // The whole row is the button: the switch's own tap area lets touches through to it.
    _animatedToggle->Button().SetCatchesTouches(false);

    if (!look.TextKey.empty())
    {
        _buttonText = _button->Add<Localization::LocalizedText>("_buttonText", context.Localization,
                                                                context.Timers(), look.TextKey);
        // Room for the switch: 28 + 112 + 20 = 160. With an icon the size delta is -(104 + 160) =
        // -264, so in a 640 wide row the caption spans 104 to 480 and the switch begins at 500.
        const float right = SidePadding + _animatedToggle->SizeDelta().X + 20.0f;
        _buttonText->SetAnchorMin({0.0f, 0.0f});
        _buttonText->SetAnchorMax({1.0f, 1.0f});
        _buttonText->SetPivot({0.0f, 0.5f});
        _buttonText->SetSizeDelta({-(textLeft + right), 0.0f});
        _buttonText->SetAnchoredPosition({textLeft, 0.0f});
        _buttonText->SetFontSize(look.TextSize);
        _buttonText->SetWeight(Platform::FontWeight::Bold);
        _buttonText->SetAlignment(Platform::HorizontalAlign::Left);
        // A translation too long for that span is shrunk, so it does not run under the switch.
        _buttonText->SetFit(Platform::TextFit::Shrink);
    }
    // Zero duration applies the starting colours at once; the switch still uses its own transition
    // time.
    ApplyState(0.0);
}

void SettingsButton::SetButtonState(bool state)
{
    // Asking for the current state does nothing, so no animation restarts; a different state is
    // one flip away.
    if (state != _isClicked)
    {
        Tap();
    }
}

Platform::UI::Button& SettingsButton::Button() const
{
    return *_button;
}

void SettingsButton::Tap()
{
    _isClicked = !_isClicked;
    ApplyState(TransitionDuration);
}

void SettingsButton::ApplyState(double duration)
{
    Platform::Tweens& tweens = _context.Tweens();
    if (_isClicked)
    {
        // Check and Uncheck raise no event, so driving the switch from here cannot come back as
        // another tap.
        _animatedToggle->Check();
    }
    else
    {
        _animatedToggle->Uncheck();
    }
    if (_hasIcon)
    {
        // Index 0 holds the on sprite and 1 the off sprite, in the order the constructor stored
        // them.
        _iconImage->SetSprite(_sprites[_isClicked ? 0 : 1]);
    }
    if (_buttonText)
    {
        // Stops a tint still running from an earlier flip, which would otherwise compete with the
        // new one; the background below needs the same.
        tweens.Kill(*_buttonText);
        tweens.Tint(*_buttonText, _isClicked ? _textEnabledColor : _textDisabledColor, duration);
    }
    tweens.Kill(*_backgroundImage);
    if (isBackgroundExist)
    {
        // Fade moves the opacity alone, so the colour given in the look survives both states.
        tweens.Fade(*_backgroundImage, _isClicked ? BackgroundOnOpacity : BackgroundOffOpacity, duration);
    }
    else
    {
        tweens.Tint(*_backgroundImage, _isClicked ? _backgroundEnabledColor : _backgroundDisabledColor,
                    duration);
    }
}

} // namespace Views::Widgets
