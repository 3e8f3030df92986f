#pragma once

#include "platform/graphics/Color.h"
#include "platform/ui/Node.h"

#include <array>
#include <memory>
#include <string>

namespace Platform
{
class Sprite;
}

namespace Platform::UI
{
class Button;
class Picture;
} // namespace Platform::UI

namespace Localization
{
class LocalizedText;
}

namespace Views
{
struct ViewContext;
}

namespace Views::Widgets
{

class AnimatedToggle;

// A labelled switch of the settings: a whole row that is one button, with an optional icon, a
// caption and an animated toggle at its right end. Each tap turns it off or on; off, the icon
// takes its "off" picture and the caption and background fade to their muted look over 0.24 s.
//
// Handlers bound to Button() run before the switch flips, whenever they were bound, so they read
// the state from before the tap (IsClicked() is still the old state there).
class SettingsButton : public Platform::UI::Node
{
public:
    static constexpr double TransitionDuration = 0.24;
    static constexpr float BackgroundOnOpacity = 0.36f;
    static constexpr float BackgroundOffOpacity = 0.13f;

    // How the row looks. Sprite names come from the art (platform/art/ArtNames.h); an empty icon
    // name leaves the row without an icon, an empty text key without a caption.
    struct Look
    {
        std::string TextKey;
        std::string IconOn;
        std::string IconOff;
        Platform::Color IconTint = Platform::Color::Hex(0xE7B549);
        // With a background picture, on and off only change its opacity; without, its colour.
        bool IsBackgroundExist = true;
        Platform::Color BackgroundColor = Platform::Color::Hex(0x3DBB6B);
        Platform::Color BackgroundEnabledColor = Platform::Color::Hex(0x2E9E5B);
        Platform::Color BackgroundDisabledColor = Platform::Color::Hex(0x4A5A52);
        Platform::Color TextEnabledColor = Platform::Color::Hex(0xF5F3EE);
        Platform::Color TextDisabledColor = Platform::Color::Hex(0xA9BDB2);
        float TextSize = 36.0f;
    };

    SettingsButton(std::string name, Views::ViewContext& context, const Look& look);

    // On or off (on at first).
    bool IsClicked() const { return _isClicked; }
    // Sets the state as a tap would, animation included, without running the button's handlers
    // (no sound, nothing stored): for showing the current settings.
    void SetButtonState(bool state);

    // The row's button, for its click handlers and for switching it off.
    Platform::UI::Button& Button() const;
    // The parts, for owners that restyle them.
    AnimatedToggle& Toggle() const { return *_animatedToggle; }
    Platform::UI::Picture& Background() const { return *_backgroundImage; }
    Platform::UI::Picture* Icon() const { return _iconImage; }
    Localization::LocalizedText* Text() const { return _buttonText; }

private:
    void Tap();
    void ApplyState(double duration);

    Views::ViewContext& _context;
    bool _hasIcon = false;
    Platform::UI::Button* _button = nullptr;
    AnimatedToggle* _animatedToggle = nullptr;
    Platform::UI::Picture* _iconImage = nullptr;
    Platform::UI::Picture* _backgroundImage = nullptr;
    Platform::Color _backgroundEnabledColor;
    Platform::Color _backgroundDisabledColor;
    // The icon when on (index 0) and when off (index 1).
    std::array<std::shared_ptr<const Platform::Sprite>, 2> _sprites;
    Localization::LocalizedText* _buttonText = nullptr;
    Platform::Color _textEnabledColor;
    Platform::Color _textDisabledColor;
    bool _isClicked = true;
    bool isBackgroundExist = true;
};

} // namespace Views::Widgets
