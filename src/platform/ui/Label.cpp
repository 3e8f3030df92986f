/*
 * Shows a text inside the node's rectangle, leaving text, style and drawing to a text block. The
 * setters for one property change a copy of the current style and pass it to Restyle, so they all
 * share one path, and the stage is told only when the block reports a change.
 */
#include "platform/ui/Label.h"

namespace Platform::UI
{

Label::Label(std::string name, std::string text) : Node(std::move(name))
{
    _block.SetText(std::move(text));
}

void Label::SetText(std::string text)
{
    if (_block.SetText(std::move(text)))
    {
        Invalidate();
    }
}

void Label::SetStyle(const TextStyle& style)
{
    Restyle(style);
}

void Label::SetColor(Color color)
{
    // Style() gives the block's own style as const, so the edit is made on a copy, which carries
    // the other fields over.
    TextStyle style = Style();
    style.Tint = color;
    Restyle(style);
}

void Label::SetFontSize(float size)
{
    TextStyle style = Style();
    style.Size = size;
    Restyle(style);
}

void Label::SetWeight(FontWeight weight)
{
    TextStyle style = Style();
    style.Weight = weight;
    Restyle(style);
}

void Label::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical)
{
    TextStyle style = Style();
    style.Horizontal = horizontal;
    style.Vertical = vertical;
    Restyle(style);
}

void Label::SetWrap(TextWrap wrap)
{
    TextStyle style = Style();
    style.Wrap = wrap;
    Restyle(style);
}

void Label::SetMarkup(TextMarkup markup)
{
    TextStyle style = Style();
    style.Markup = markup;
    Restyle(style);
}

void Label::SetFit(TextFit fit)
{
    TextStyle style = Style();
    style.Fit = fit;
    Restyle(style);
}

void Label::Draw(DrawContext& context) const
{
    _block.Draw(context, LocalRect());
}

void Label::Restyle(TextStyle style)
{
    if (_block.SetStyle(style))
    {
        Invalidate();
    }
}

} // namespace Platform::UI
