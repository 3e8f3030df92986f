#pragma once

#include "platform/graphics/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

// A stretch of text with one look.
struct TextRun
{
    std::string Text;
    bool Bold = false;
    bool Italic = false;
    std::optional<Color> Tint; // none: the label's own colour
    float Size = 0.0f;         // canvas units
};

// The small markup of our localized texts: <b>bold</b>, <i>italic</i>, <color=#E7B549>colour</color>
// (also #RGB, #RRGGBBAA and a few names), <size=42>absolute</size> or <size=150%>relative</size>.
// A tag that is not one of these, or is closed out of order, stays as literal text.
class RichText
{
public:
    static std::vector<TextRun> Parse(std::string_view markup, float baseSize, bool baseBold);
    static std::string StripTags(std::string_view markup);
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace Platform
