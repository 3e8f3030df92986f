#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Fonts.h"

namespace Platform
{

enum class HorizontalAlign
{
    Left,
    Center,
    Right,
};

enum class VerticalAlign
{
    Top,
    Middle,
    Bottom,
};

enum class TextWrap
{
    NoWrap, // one line per explicit line break
    Wrap,   // lines break at spaces to stay inside the box
};

enum class TextMarkup
{
    Plain,
    Rich, // <b>, <i>, <color=#RRGGBB>, <size=N> or <size=N%> tags, each closed by </tag>
};

enum class TextFit
{
    Overflow, // text larger than its box spills over
    Shrink,   // the size comes down (to half at most) until the text fits
};

// How a label's text looks.
struct TextStyle
{
    float Size = 32.0f; // canvas units (look: title 60, heading 42, body 32, small 24)
    FontWeight Weight = FontWeight::Regular;
    Color Tint = Color::Hex(0xF5F3EE);
    HorizontalAlign Horizontal = HorizontalAlign::Left;
    VerticalAlign Vertical = VerticalAlign::Middle;
    TextWrap Wrap = TextWrap::NoWrap;
    TextMarkup Markup = TextMarkup::Plain;
    TextFit Fit = TextFit::Overflow;
    float LineSpacing = 1.0f;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Platform
