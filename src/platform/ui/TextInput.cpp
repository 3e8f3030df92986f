/*
 * Edits one line of UTF-8 text and draws it with its caret. Typing, pasting and deleting all end
 * in ReplaceText, which stores the caret and the text before it raises Changed, so a handler finds
 * both up to date. The caret is a byte offset into the text, and the arrow and delete keys move it
 * by whole codepoints. Focus and Blur go through the stage when there is one; the flag itself
 * changes in SetFocused.
 */
#include "platform/ui/TextInput.h"

#include "platform/ui/DrawContext.h"
#include "platform/ui/Stage.h"

#include <algorithm>

namespace Platform::UI
{

namespace
{
bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Steps back one byte, then on past continuation bytes (10xxxxxx in UTF-8). In a two-byte "é" (C3
// A9), position 2 goes to 1, which is a continuation, and then to 0.
std::size_t PreviousCodepoint(const std::string& text, std::size_t position)
{
    if (position == 0)
    {
        return 0;
    }
    --position;
    while (position > 0 && IsContinuation(text[position]))
    {
        --position;
    }
    return position;
}

std::size_t NextCodepoint(const std::string& text, std::size_t position)
{
    if (position >= text.size())
    {
        return text.size();
    }
    ++position;
    while (position < text.size() && IsContinuation(text[position]))
    {
        ++position;
    }
    return position;
}
} // namespace

TextInput::TextInput(std::string name) : Picture(std::move(name))
{
    SetCatchesTouches(true);
    TextStyle style;
    style.Vertical = VerticalAlign::Middle;
    _text.SetStyle(style);
    style.Tint = Color::Hex(0xA9BDB2);
    _placeholder.SetStyle(style);
}

void TextInput::SetText(std::string text)
{
    // A focused field keeps its caret offset as far as the new text allows: a caret at 8 lands at
    // 5 in a text of 5 bytes. An unfocused one has it at the end.
    const std::size_t caret = _focused ? std::min(_caret, text.size()) : text.size();
    ReplaceText(std::move(text), caret);
}

void TextInput::SetPlaceholder(std::string placeholder)
{
    if (_placeholder.SetText(std::move(placeholder)))
    {
        Invalidate();
    }
}

void TextInput::SetPlaceholderColor(Color color)
{
    TextStyle style = _placeholder.Style();
    style.Tint = color;
    if (_placeholder.SetStyle(style))
    {
        Invalidate();
    }
}

void TextInput::SetStyle(const TextStyle& style)
{
    // Draw places the caret by the width of a left-aligned plain line, so these four settings are
    // forced whatever the caller passes.
    TextStyle plain = style;
    plain.Markup = TextMarkup::Plain;
    plain.Wrap = TextWrap::NoWrap;
    plain.Fit = TextFit::Overflow;
    plain.Horizontal = HorizontalAlign::Left;
    TextStyle placeholder = plain;
    placeholder.Tint = _placeholder.Style().Tint;
    // The single | runs both calls; || would skip the placeholder whenever the text's style
    // changed.
    if (_text.SetStyle(plain) | _placeholder.SetStyle(placeholder))
    {
        Invalidate();
    }
}

void TextInput::SetPadding(float padding)
{
    _padding = padding;
    Invalidate();
}

void TextInput::OnChanged(std::function<void(const std::string&)> handler)
{
    Own(Changed.Subscribe(std::move(handler)));
}

void TextInput::Focus()
{
    if (Stage* stage = GetStage())
    {
        stage->SetFocus(this);
    }
    else
    {
        SetFocused(true);
    }
}

void TextInput::Blur()
{
    if (Stage* stage = GetStage(); stage && stage->FocusedInput() == this)
    {
        stage->SetFocus(nullptr);
    }
    else
    {
        SetFocused(false);
    }
}

void TextInput::InsertText(std::string_view typed)
{
    std::string clean;
    for (const char c : typed)
    {
        // Drops control characters such as tabs. The cast keeps the bytes of non-ASCII letters,
        // which compare as negative where char is signed.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
        {
            clean += c;
        }
    }
    if (clean.empty())
    {
        return;
    }
    std::string text = Text();
    const std::size_t caret = std::min(_caret, text.size());
    text.insert(caret, clean);
    ReplaceText(std::move(text), caret + clean.size());
}

void TextInput::HandleKey(SDL_Keycode key, std::uint16_t modifiers)
{
    const std::string& text = Text();
    switch (key)
    {
    case SDLK_BACKSPACE:
        if (_caret > 0)
        {
            const std::size_t from = PreviousCodepoint(text, _caret);
            ReplaceText(text.substr(0, from) + text.substr(_caret), from);
        }
        break;
    case SDLK_DELETE:
        if (_caret < text.size())
        {
            ReplaceText(text.substr(0, _caret) + text.substr(NextCodepoint(text, _caret)), _caret);
        }
        break;
    case SDLK_LEFT:
        _caret = PreviousCodepoint(text, _caret);
        Invalidate();
        break;
    case SDLK_RIGHT:
        _caret = NextCodepoint(text, _caret);
        Invalidate();
        break;
    case SDLK_HOME:
        _caret = 0;
        Invalidate();
        break;
    case SDLK_END:
        _caret = text.size();
        Invalidate();
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    {
        // `text` refers to the field's own string, so the copy preserves what was submitted if
        // losing focus or a handler changes the field.
        const std::string submitted = text;
        Blur();
        Submitted.Raise(submitted);
        break;
    }
    case SDLK_v:
        if ((modifiers & KMOD_CTRL) != 0 && SDL_HasClipboardText())
        {
            char* pasted = SDL_GetClipboardText();
            std::string line(pasted ? pasted : "");
            SDL_free(pasted);
            // Keeps the first line. Without a line break find_first_of gives npos and substr takes
            // everything.
            line = line.substr(0, line.find_first_of("\r\n"));
            InsertText(line);
        }
        break;
    default:
        break;
    }
}

void TextInput::Draw(DrawContext& context) const
{
    Picture::Draw(context);
    const Rect box{_padding, 0.0f, std::max(0.0f, Size().X - 2.0f * _padding), Size().Y};
    Fonts* fonts = context.GetFonts();
    const bool axisAligned = context.Transform().IsAxisAligned();
    if (axisAligned)
    {
        context.PushClip(context.Transform().Bounds(box));
    }
    // Text wider than the field scrolls so that the caret stays in view.
    const float caretX = (_focused && fonts && !Text().empty()) ? _text.PrefixWidth(*fonts, _caret) : 0.0f;
    // The 6 units hold the caret bar: a gap of 3 and a width of 3. In a box 200 wide with the
    // caret at 250, scroll is -56 and the bar spans 197 to 200.
    const float scroll = std::min(0.0f, box.W - caretX - 6.0f);
    if (Text().empty())
    {
        _placeholder.Draw(context, box);
    }
    else
    {
        _text.Draw(context, box, scroll);
    }
    if (_focused && fonts)
    {
        const float height = Style().Size * 1.2f;
        context.FillRect({box.X + caretX + scroll + 3.0f, (Size().Y - height) * 0.5f, 3.0f, height},
                         Style().Tint);
    }
    if (axisAligned)
    {
        context.PopClip();
    }
}

void TextInput::OnRelease(bool inside)
{
    if (inside)
    {
        Focus();
    }
}

void TextInput::SetFocused(bool focused)
{
    if (focused == _focused)
    {
        return;
    }
    _focused = focused;
    // Setting the same state again has returned above, so it does not move the caret.
    _caret = Text().size();
    Invalidate();
}

void TextInput::ReplaceText(std::string text, std::size_t caret)
{
    // The size has to be read before the next line moves the text away. The redraw below is
    // unconditional because the caret can move while the text stays equal.
    _caret = std::min(caret, text.size());
    const bool changed = _text.SetText(std::move(text));
    Invalidate();
    if (changed)
    {
        // A copy: a handler may cut the text again.
        const std::string current = Text();
        Changed.Raise(current);
    }
}

} // namespace Platform::UI
