#pragma once

#include "common/Event.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextBlock.h"

#include <SDL.h>

#include <string>
#include <string_view>

namespace Platform::UI
{

// A one-line text field over a background picture: a tap focuses it and opens the system's text
// input (the on-screen keyboard on phones); typing, Backspace, Delete, the arrows, Home, End and
// paste edit it; Return submits and closes the keyboard. The placeholder shows while it is empty,
// in its own colour. Any limit on the length is the caller's (cut the text in Changed).
class TextInput : public Picture
{
public:
    explicit TextInput(std::string name = {});

    // The text; SetText raises Changed when it differs.
    const std::string& Text() const { return _text.Text(); }
    void SetText(std::string text);
    const std::string& Placeholder() const { return _placeholder.Text(); }
    void SetPlaceholder(std::string placeholder);
    Color PlaceholderColor() const { return _placeholder.Style().Tint; }
    void SetPlaceholderColor(Color color);
    // The text's look (its Tint is the typed text's colour); the placeholder shares size and font.
    const TextStyle& Style() const { return _text.Style(); }
    void SetStyle(const TextStyle& style);
    void SetPadding(float padding);

    // Notifications.
    Common::Event<const std::string&> Changed;
    Common::Event<const std::string&> Submitted;
    void OnChanged(std::function<void(const std::string&)> handler);

    // Focus and editing; the stage routes typed text and keys here while focused.
    bool IsFocused() const { return _focused; }
    void Focus();
    void Blur();
    void InsertText(std::string_view typed);
    void HandleKey(SDL_Keycode key, std::uint16_t modifiers);
    std::size_t CaretPosition() const { return _caret; }

protected:
    void Draw(DrawContext& context) const override;
    Coverage DrawnCoverage(const Affine&, float, const Rect&) const override { return Coverage::Partial; }
    bool AcceptsPress() const override { return IsInteractableInTree(); }
    void OnRelease(bool inside) override;

private:
    void SetFocused(bool focused);
    void ReplaceText(std::string text, std::size_t caret);

    TextBlock _text;
    TextBlock _placeholder;
    float _padding = 20.0f;
    std::size_t _caret = 0;
    bool _focused = false;

    friend class Stage;
};

} // namespace Platform::UI
