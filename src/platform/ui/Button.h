#pragma once

#include "common/Event.h"
#include "platform/ui/Picture.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace Platform::UI
{

enum class ButtonState
{
    Normal,
    Pressed,
    Disabled,
};

// What a button looks like in one state: its sprite (null keeps the picture's own) and tint.
struct ButtonLook
{
    std::shared_ptr<const Platform::Sprite> Picture;
    Color Tint = Color::White();
};

// A tappable picture. A tap is a press and a release on the button; sliding off before release
// cancels it. The normal look is the picture's own sprite and colour; a pressed or disabled look
// that is not set is derived from it (darker, greyed).
class Button : public Picture
{
public:
    explicit Button(std::string name = {});

    // Looks by state.
    void SetLook(ButtonState state, ButtonLook look);
    ButtonState State() const;

    // A button that is not interactable keeps catching touches but does nothing.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    // Clicks. OnClick handlers live as long as the button; Clicked serves outside subscribers.
    Common::Event<> Clicked;
    void OnClick(std::function<void()> handler);
    // Acts as a tap would (when interactable).
    void Click();

    // How the widget dump lists the button. Its text is its first label unless one is set here (a
    // card names its card). A button that neighbours may partly cover (a card in a fan) can ask to
    // be listed by the largest upright part a tap reaches, so that a tap at the centre of what is
    // listed lands on it (a turned card's box holds corners of its neighbours).
    void SetAccessibleText(std::optional<std::string> text) { _accessibleText = std::move(text); }
    const std::optional<std::string>& AccessibleText() const { return _accessibleText; }
    void SetListsReachablePart(bool lists) { _listsReachablePart = lists; }
    bool ListsReachablePart() const { return _listsReachablePart; }

protected:
    void Draw(DrawContext& context) const override;
    Coverage DrawnCoverage(const Affine&, float, const Rect&) const override { return Coverage::Partial; }
    bool AcceptsPress() const override;
    void OnPress(Vec2) override;
    void OnPressMoved(bool inside) override;
    void OnRelease(bool inside) override;

private:
    ButtonLook LookFor(ButtonState state) const;

    bool _interactable = true;
    bool _pressed = false;
    bool _listsReachablePart = false;
    std::optional<std::string> _accessibleText;
    std::array<std::optional<ButtonLook>, 2> _looks; // pressed, disabled
};

} // namespace Platform::UI
