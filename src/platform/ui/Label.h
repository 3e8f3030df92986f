#pragma once

#include "platform/graphics/TextStyle.h"
#include "platform/ui/Node.h"
#include "platform/ui/TextBlock.h"

#include <string>

namespace Platform::UI
{

// A text label, plain or rich, aligned and optionally wrapped inside its rectangle.
class Label : public Node
{
public:
    explicit Label(std::string name = {}, std::string text = {});

    // The text (with tags when the style is rich) and what a reader sees of it.
    const std::string& Text() const { return _block.Text(); }
    void SetText(std::string text);
    std::string PlainText() const { return _block.PlainText(); }

    // Look.
    const TextStyle& Style() const { return _block.Style(); }
    void SetStyle(const TextStyle& style);
    Color GetColor() const { return Style().Tint; }
    void SetColor(Color color);
    void SetFontSize(float size);
    void SetWeight(FontWeight weight);
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle);
    void SetWrap(TextWrap wrap);
    void SetMarkup(TextMarkup markup);
    void SetFit(TextFit fit);

    // The size the text wants (maxWidth > 0 wraps a wrapping style at that width).
    Vec2 PreferredSize(Fonts& fonts, float maxWidth = 0.0f) const { return _block.Measure(fonts, maxWidth); }

protected:
    void Draw(DrawContext& context) const override;
    Coverage DrawnCoverage(const Affine&, float, const Rect&) const override { return Coverage::Partial; }

private:
    void Restyle(TextStyle style);

    TextBlock _block;
};

} // namespace Platform::UI
