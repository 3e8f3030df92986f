/*
 * Lays out a text, renders it into a texture and reuses that until something its pixels depend on
 * changes. Draw picks a render scale, compares it with the text, style and box it cached, rebuilds
 * on a difference and places the image by its alignment. The setters only store values and report
 * a change, as Draw notices it by comparing. Measure and PrefixWidth work at scale 1 without the
 * cache.
 */
#include "platform/ui/TextBlock.h"

#include "platform/graphics/RichText.h"
#include "platform/graphics/TextLayout.h"
#include "platform/ui/DrawContext.h"

#include <cmath>

namespace Platform::UI
{

namespace
{
// Glyphs are rendered at the size they appear; while a node scales, in steps of about 19% so
// that a scale animation re-renders a handful of times, not every frame.
float RenderScale(float canvasScale, float pixelScale)
{
    const float nodeScale = pixelScale / canvasScale;
    if (std::abs(nodeScale - 1.0f) < 0.01f || nodeScale <= 0.0f)
    {
        return canvasScale;
    }
    // The node's scale is rounded to quarter powers of two: 1.5 has a log2 of about 0.585, which
    // rounds to 0.5 and gives 1.414, so a canvas scale of 2 renders at about 2.83.
    return canvasScale * std::exp2(std::round(std::log2(nodeScale) * 4.0f) / 4.0f);
}

TextLayout Fit(Fonts& fonts, const std::string& text, TextStyle style, float scale, float boxWidth,
               float boxHeight)
{
    TextLayout layout = TextLayout::Build(fonts, text, style, scale, boxWidth * scale);
    if (style.Fit != TextFit::Shrink)
    {
        return layout;
    }
    const float fullSize = style.Size;
    auto overflows = [&](const TextLayout& candidate)
    {
        return candidate.Height() > boxHeight * scale + 0.5f ||
               (style.Wrap == TextWrap::NoWrap && candidate.Width() > boxWidth * scale + 0.5f);
    };
    // The size is tested before each cut, so the result can end a little under half: 40 goes down
    // to about 20.5, is still above 20, and may be cut once more to about 18.9. Text that
    // overflows even then is kept as it is.
    while (overflows(layout) && style.Size > fullSize * 0.5f)
    {
        style.Size *= 0.92f;
        layout = TextLayout::Build(fonts, text, style, scale, boxWidth * scale);
    }
    return layout;
}
} // namespace

bool TextBlock::SetText(std::string text)
{
    if (text == _text)
    {
        return false;
    }
    _text = std::move(text);
    return true;
}

bool TextBlock::SetStyle(const TextStyle& style)
{
    if (style == _style)
    {
        return false;
    }
    _style = style;
    return true;
}

std::string TextBlock::PlainText() const
{
    return _style.Markup == TextMarkup::Rich ? RichText::StripTags(_text) : _text;
}

void TextBlock::Draw(DrawContext& context, const Rect& box, float scroll) const
{
    Fonts* fonts = context.GetFonts();
    if (!fonts || _text.empty())
    {
        return;
    }
    const float scale = RenderScale(context.CanvasScale(), context.PixelScale());
    if (scale * _style.Size < 1.0f)
    {
        return;
    }
    // The colour of plain text is applied when drawing, so it is not part of what is cached.
    TextStyle key = _style;
    if (key.Markup == TextMarkup::Plain)
    {
        key.Tint = Color::White();
    }
    // Box sides that do not affect the layout are stored as zero, so resizing the box of
    // unwrapped, unshrunk text does not render it again.
    const bool widthMatters = key.Wrap == TextWrap::Wrap || key.Fit == TextFit::Shrink;
    const float boxWidth = widthMatters ? box.W : 0.0f;
    const float boxHeight = key.Fit == TextFit::Shrink ? box.H : 0.0f;
    if (_cache.Renderer != context.Renderer() || _cache.Text != _text || !(_cache.Style == key) ||
        _cache.PixelScale != scale || _cache.BoxWidth != boxWidth || _cache.BoxHeight != boxHeight)
    {
        if (context.IsRecording())
        {
            // The text is laid out when it is drawn: what it will look like is not known before.
            context.Digest()->MarkUnknown();
            return;
        }
        const TextLayout layout = Fit(*fonts, _text, key, scale, boxWidth, boxHeight);
        SurfacePtr surface = layout.Render();
        // A failed render is stored as well, with no image, so it is not tried again each frame
        // until one of the compared values changes.
        _cache = Cache{context.Renderer(),
                       _text,
                       key,
                       scale,
                       boxWidth,
                       boxHeight,
                       surface ? Texture::FromSurface(context.Renderer(), surface.get()) : nullptr,
                       Vec2{static_cast<float>(layout.Width()), static_cast<float>(layout.Height())} / scale};
    }
    if (!_cache.Image)
    {
        return;
    }
    // The rendered block is in output pixels at `scale`; in local units it is that over the node's own scale.
    const Vec2 size = _cache.Size * (scale / context.PixelScale());
    float x = box.X + scroll;
    if (_style.Horizontal == HorizontalAlign::Center)
    {
        x = box.X + (box.W - size.X) * 0.5f + scroll;
    }
    else if (_style.Horizontal == HorizontalAlign::Right)
    {
        x = box.Right() - size.X + scroll;
    }
    float y = box.Y;
    if (_style.Vertical == VerticalAlign::Middle)
    {
        y = box.Y + (box.H - size.Y) * 0.5f;
    }
    else if (_style.Vertical == VerticalAlign::Bottom)
    {
        y = box.Bottom() - size.Y;
    }
    // Plain text was rendered white and gets its colour here; rich text already has its colours in
    // the pixels, so only the tint's opacity is passed on.
    const Color tint =
        _style.Markup == TextMarkup::Plain ? _style.Tint : Color::White().WithAlpha(_style.Tint.A);
    const SDL_FRect source{0.0f, 0.0f, static_cast<float>(_cache.Image->Width()),
                           static_cast<float>(_cache.Image->Height())};
    context.DrawTexture(*_cache.Image, source, {x, y, size.X, size.Y}, tint);
}

Vec2 TextBlock::Measure(Fonts& fonts, float maxWidth) const
{
    const TextLayout layout = TextLayout::Build(fonts, _text, _style, 1.0f, maxWidth);
    return {static_cast<float>(layout.Width()), static_cast<float>(layout.Height())};
}

float TextBlock::PrefixWidth(Fonts& fonts, std::size_t bytes) const
{
    // The count is in bytes, not characters, and one past the end measures the whole text.
    return static_cast<float>(
        TextLayout::MeasureLine(fonts, std::string_view(_text).substr(0, bytes), _style, 1.0f));
}

} // namespace Platform::UI
