/*
 * Turns markup into runs of text that each have one look. Scan cuts the input into text and tags
 * and hands them to two callbacks in Parse, which share the current look and a stack of open tags.
 * An opening tag saves the look and changes it, and its closing tag restores what was saved.
 * Markup never raises an error: whatever is not accepted as a tag goes back through the text
 * callback as it was written.
 */
#include "platform/graphics/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace Platform
{

namespace
{
// The look in force at one point of the scan. Parse copies it whole onto the stack, so closing a
// tag undoes just what that tag changed.
struct RunState
{
    bool Bold = false;
    bool Italic = false;
    std::optional<Color> Tint;
    float Size = 0.0f;
};

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // the bytes of UTF-8 text can be as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Strips one matching pair of quotes. The size check keeps a lone quote character from counting as
// both ends.
std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<float> ParseNumber(std::string_view text)
{
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "42px" fails. Writing the test as !(value > 0) rejects
    // NaN along with zero and negative numbers.
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0.0f))
    {
        return std::nullopt;
    }
    return value;
}

// Applies an opening tag to the state; false when the tag is not ours.
bool ApplyTag(std::string_view name, std::string_view value, RunState& state)
{
    // A value rules the tag out: "<b=1>" is not bold and stays literal.
    if (name == "b" && value.empty())
    {
        state.Bold = true;
        return true;
    }
    if (name == "i" && value.empty())
    {
        state.Italic = true;
        return true;
    }
    if (name == "color")
    {
        // The state changes only after the value has parsed, so a rejected tag leaves the look as
        // it was.
        auto color = RichText::ParseColor(value);
        if (color)
        {
            state.Tint = color;
        }
        return color.has_value();
    }
    if (name == "size" && !value.empty())
    {
        const bool relative = value.back() == '%';
        auto number = ParseNumber(relative ? value.substr(0, value.size() - 1) : value);
        if (number)
        {
            // A percentage applies to the size in force, not to the base size, so nesting
            // multiplies: 20 with 150% gives 30, and 50% inside that gives 15.
            state.Size = relative ? state.Size * *number / 100.0f : *number;
        }
        return number.has_value();
    }
    return false;
}

// Walks the markup once from left to right. onTag gets what stands between the angle brackets and
// returns whether it accepted it; if not, the same characters go to onText with their brackets.
template <typename OnText, typename OnTag> void Scan(std::string_view markup, OnText onText, OnTag onTag)
{
    std::size_t position = 0;
    while (position < markup.size())
    {
        const std::size_t open = markup.find('<', position);
        if (open == std::string_view::npos)
        {
            onText(markup.substr(position));
            return;
        }
        const std::size_t close = markup.find('>', open + 1);
        if (close == std::string_view::npos)
        {
            // Without a closing bracket no further tag can follow, so the rest is text, including
            // what stood before the '<'.
            onText(markup.substr(position));
            return;
        }
        if (open > position)
        {
            onText(markup.substr(position, open - position));
        }
        const std::string_view tag = markup.substr(open + 1, close - open - 1);
        if (!onTag(tag))
        {
            onText(markup.substr(open, close - open + 1));
        }
        position = close + 1;
    }
}
} // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup, float baseSize, bool baseBold)
{
    std::vector<TextRun> runs;
    RunState state{baseBold, false, std::nullopt, baseSize};
    std::vector<std::pair<std::string, RunState>> open;

    auto onText = [&](std::string_view text)
    {
        if (text.empty())
        {
            return;
        }
        // Text with an unchanged look joins the previous run, so a rejected tag does not split its
        // surroundings: "a<q>b" gives one run.
        if (!runs.empty() && runs.back().Bold == state.Bold && runs.back().Italic == state.Italic &&
            runs.back().Tint == state.Tint && runs.back().Size == state.Size)
        {
            runs.back().Text += text;
            return;
        }
        runs.push_back({std::string(text), state.Bold, state.Italic, state.Tint, state.Size});
    };
    auto onTag = [&](std::string_view tag)
    {
        if (!tag.empty() && tag.front() == '/')
        {
            const std::string name = Lower(tag.substr(1));
            // Only the innermost open tag can be closed. In "<b><i>x</b></i>" the "</b>" stays as
            // text, "</i>" ends the italics, and bold lasts to the end of the markup, as it does
            // for any tag left open.
            if (open.empty() || open.back().first != name)
            {
                return false;
            }
            state = open.back().second;
            open.pop_back();
            return true;
        }
        const std::size_t equals = tag.find('=');
        // Without '=' the position is npos and substr takes the whole tag. Names are stored in
        // lower case, so "</B>" closes "<b>".
        const std::string name = Lower(tag.substr(0, equals));
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view{} : Unquote(tag.substr(equals + 1));
        // The copy must be made before ApplyTag changes the state, since this is what the closing
        // tag brings back.
        const RunState before = state;
        if (!ApplyTag(name, value, state))
        {
            return false;
        }
        open.emplace_back(name, before);
        return true;
    };
    Scan(markup, onText, onTag);
    return runs;
}

// Goes through Parse so that both agree on what a tag is; rejected tags therefore remain in the
// result. The size and weight passed are arbitrary, as only the text is kept.
std::string RichText::StripTags(std::string_view markup)
{
    std::string plain;
    for (const TextRun& run : Parse(markup, 1.0f, false))
    {
        plain += run.Text;
    }
    return plain;
}

std::optional<Color> RichText::ParseColor(std::string_view value)
{
    const std::string lower = Lower(value);
    static const std::pair<const char*, std::uint32_t> names[] = {
        {"white", 0xFFFFFF},  {"black", 0x000000}, {"red", 0xFF0000},
        {"green", 0x00FF00},  {"blue", 0x0000FF},  {"yellow", 0xFFFF00},
        {"orange", 0xFFA500}, {"grey", 0x808080},  {"gray", 0x808080}};
    for (const auto& [name, rgb] : names)
    {
        if (lower == name)
        {
            return Color::Hex(rgb);
        }
    }
    if (lower.size() < 2 || lower.front() != '#')
    {
        return std::nullopt;
    }
    std::string digits = lower.substr(1);
    if (digits.size() == 3)
    {
        // Each digit is doubled, so "#fa0" reads as "ffaa00".
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    if (digits.size() != 6 && digits.size() != 8)
    {
        return std::nullopt;
    }
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
    // A character that is not a hex digit stops the parse early and is caught by the end check.
    // Eight digits just fill 32 bits, so the number cannot overflow.
    if (error != std::errc() || end != digits.data() + digits.size())
    {
        return std::nullopt;
    }
    if (digits.size() == 6)
    {
        return Color::Hex(number);
    }
    // With eight digits the lowest byte is alpha: E7B54980 splits into colour E7B549 and 0x80,
    // which is 128 / 255 or about 0.5.
    return Color::Hex(number >> 8, static_cast<float>(number & 0xFF) / 255.0f);
}

} // namespace Platform
