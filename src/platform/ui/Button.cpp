/*
 * Adds press handling and per-state looks to a picture. Press events change the pressed flag,
 * State combines it with whether the button is interactable, and Draw picks the look from that
 * state. A release inside goes through Click, which raises Clicked.
 */
#include "platform/ui/Button.h"

namespace Platform::UI
{

Button::Button(std::string name) : Picture(std::move(name))
{
    SetCatchesTouches(true);
}

void Button::SetLook(ButtonState state, ButtonLook look)
{
    // The normal look is written to the picture itself, so derived looks follow it. A null sprite
    // leaves the present one in place.
    if (state == ButtonState::Normal)
    {
        if (look.Picture)
        {
            SetSprite(look.Picture);
        }
        SetColor(look.Tint);
        return;
    }
    _looks[state == ButtonState::Pressed ? 0 : 1] = std::move(look);
    Invalidate();
}

ButtonState Button::State() const
{
    if (!_interactable || !IsInteractableInTree())
    {
        return ButtonState::Disabled;
    }
    return _pressed ? ButtonState::Pressed : ButtonState::Normal;
}

void Button::SetInteractable(bool interactable)
{
    if (interactable == _interactable)
    {
        return;
    }
    _interactable = interactable;
    if (!interactable)
    {
        // Dropping the press keeps the button from looking pressed if it is enabled again.
        _pressed = false;
    }
    Invalidate();
}

void Button::OnClick(std::function<void()> handler)
{
    Own(Clicked.Subscribe(std::move(handler)));
}

void Button::Click()
{
    if (_interactable && IsInteractableInTree() && !IsDestroyed())
    {
        Clicked.Raise();
    }
}

void Button::Draw(DrawContext& context) const
{
    const ButtonLook look = LookFor(State());
    DrawSprite(context, look.Picture ? look.Picture.get() : GetSprite().get(), look.Tint);
}

bool Button::AcceptsPress() const
{
    return _interactable && IsInteractableInTree();
}

void Button::OnPress(Vec2)
{
    _pressed = true;
    Invalidate();
}

void Button::OnPressMoved(bool inside)
{
    if (inside != _pressed)
    {
        _pressed = inside;
        Invalidate();
    }
}

void Button::OnRelease(bool inside)
{
    // Cleared before Click, since a handler may change or destroy the button; nothing here touches
    // it afterwards.
    _pressed = false;
    Invalidate();
    if (inside)
    {
        Click();
    }
}

ButtonLook Button::LookFor(ButtonState state) const
{
    const Color normal = GetColor();
    if (state == ButtonState::Normal)
    {
        return {nullptr, normal};
    }
    const auto& look = _looks[state == ButtonState::Pressed ? 0 : 1];
    if (look)
    {
        return {look->Picture, look->Tint};
    }
    if (state == ButtonState::Pressed)
    {
        return {nullptr, {normal.R * 0.8f, normal.G * 0.8f, normal.B * 0.8f, normal.A}};
    }
    // Moves the colour 70% towards its average grey, then darkens it: opaque red (1, 0, 0) becomes
    // about (0.37, 0.16, 0.16) at alpha 0.8.
    const float grey = (normal.R + normal.G + normal.B) / 3.0f;
    const Color muted = Color::Lerp(normal, {grey, grey, grey, normal.A}, 0.7f);
    return {nullptr, {muted.R * 0.7f, muted.G * 0.7f, muted.B * 0.7f, normal.A * 0.8f}};
}

} // namespace Platform::UI
