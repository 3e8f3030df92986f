/*
 * Breaks a styled text into positioned pieces and draws them into one surface. SplitIntoAtoms cuts
 * the text into words, spaces and newlines with their font and colour; Build gathers these into
 * lines, wrapping where asked, then stacks the lines and measures the whole; Render draws the
 * stored pieces without measuring again. The layout keeps raw font pointers owned by the Fonts
 * object, which must therefore outlive it until the last Render.
 */
#include "platform/graphics/TextLayout.h"

#include "platform/graphics/RichText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Platform
{

namespace
{
enum class AtomKind
{
    Word,
    Space,
    Newline,
};

// The smallest unit Build works with. It has a single look, so a word whose look changes midway
// becomes several neighbouring Word atoms.
struct Atom
{
    AtomKind Kind;
    std::string Text;
    TTF_Font* Font;
    SDL_Color Tint;
};

SDL_Color ToSdl(const Color& color)
{
    // Alpha is always 255 here, so text is rendered opaque whatever the colour's own alpha.
    return {color.R8(), color.G8(), color.B8(), 255};
}

// Text that is empty or cannot be measured counts as zero wide instead of raising an error.
int WidthOf(TTF_Font* font, const std::string& text)
{
    int width = 0, height = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0)
    {
        return 0;
    }
    return width;
}

// Reads the length of a UTF-8 sequence from the high bits of its first byte: 0xE2 shifted right by
// 4 is 0xE, so three bytes. A byte that cannot start a sequence counts as one, so callers still
// move forward.
std::size_t CodepointLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 1;
}

std::vector<Atom> SplitIntoAtoms(Fonts& fonts, std::string_view text, const TextStyle& style,
                                 float pixelScale)
{
    const bool rich = style.Markup == TextMarkup::Rich;
    std::vector<TextRun> runs;
    if (rich)
    {
        runs = RichText::Parse(text, style.Size, style.Weight == FontWeight::Bold);
    }
    else
    {
        runs.push_back(
            {std::string(text), style.Weight == FontWeight::Bold, false, std::nullopt, style.Size});
    }
    std::vector<Atom> atoms;
    for (const TextRun& run : runs)
    {
        // Rounds to whole pixels and keeps at least 1: size 15 at scale 1.5 is 22.5 and becomes
        // 23.
        const int pixels = std::max(1, static_cast<int>(std::lround(run.Size * pixelScale)));
        TTF_Font* font = fonts.Get(run.Bold ? FontWeight::Bold : FontWeight::Regular, pixels,
                                   run.Italic ? FontSlant::Italic : FontSlant::Upright);
        // In rich text a run without its own colour takes the style's tint, since the label does
        // not tint it later.
        const SDL_Color tint = rich ? ToSdl(run.Tint.value_or(style.Tint)) : SDL_Color{255, 255, 255, 255};
        std::size_t position = 0;
        while (position < run.Text.size())
        {
            const char c = run.Text[position];
            if (c == '\n')
            {
                atoms.push_back({AtomKind::Newline, "", font, tint});
                ++position;
                continue;
            }
            const bool space = c == ' ';
            std::size_t end = position;
            // Only ' ' and '\n' end a word. Any other byte, such as a tab or part of a
            // non-breaking space, stays inside it.
            while (end < run.Text.size() && run.Text[end] != '\n' && (run.Text[end] == ' ') == space)
            {
                ++end;
            }
            atoms.push_back({space ? AtomKind::Space : AtomKind::Word,
                             run.Text.substr(position, end - position), font, tint});
            position = end;
        }
    }
    return atoms;
}
} // namespace

TextLayout TextLayout::Build(Fonts& fonts, std::string_view text, const TextStyle& style, float pixelScale,
                             float maxWidthPixels)
{
    TextLayout layout;
    layout._align = style.Horizontal;
    const std::vector<Atom> atoms = SplitIntoAtoms(fonts, text, style, pixelScale);
    // A width of zero or less turns wrapping off, so the text then breaks only at its newlines.
    const bool wrap = style.Wrap == TextWrap::Wrap && maxWidthPixels > 0.0f;
    const int maxWidth = static_cast<int>(std::floor(maxWidthPixels));
    // Gives blank lines their height, as they have no piece to take it from.
    TTF_Font* baseFont =
        fonts.Get(style.Weight, std::max(1, static_cast<int>(std::lround(style.Size * pixelScale))));

    Line line;
    // Spaces wait here until a word follows on the same line, so lines neither start nor end with
    // them. The pointers stay valid because atoms is not changed after it is built.
    std::vector<const Atom*> pendingSpaces;
    auto append = [&](const std::string& piece, const Atom& atom)
    {
        if (!line.Pieces.empty() && line.Pieces.back().Font == atom.Font &&
            std::memcmp(&line.Pieces.back().Tint, &atom.Tint, sizeof(SDL_Color)) == 0)
        {
            Piece& last = line.Pieces.back();
            last.Text += piece;
            // The joined text is measured again because kerning can make it differ from the sum of
            // its parts. Joining also lets the renderer draw it in one go.
            last.Width = WidthOf(last.Font, last.Text);
        }
        else
        {
            line.Pieces.push_back({piece, atom.Font, atom.Tint, line.Width, WidthOf(atom.Font, piece)});
        }
        line.Width = line.Pieces.back().X + line.Pieces.back().Width;
    };
    auto finishLine = [&]
    {
        line.Height = 0;
        line.Ascent = 0;
        for (const Piece& piece : line.Pieces)
        {
            line.Height = std::max(line.Height, TTF_FontLineSkip(piece.Font));
            // The tallest ascent sets the baseline that all pieces of the line share.
            line.Ascent = std::max(line.Ascent, TTF_FontAscent(piece.Font));
        }
        if (line.Pieces.empty())
        {
            line.Height = TTF_FontLineSkip(baseFont);
            line.Ascent = TTF_FontAscent(baseFont);
        }
        layout._lines.push_back(std::move(line));
        line = Line{};
        // Drops the spaces at a break, so they do not indent the next line.
        pendingSpaces.clear();
    };

    for (std::size_t index = 0; index < atoms.size();)
    {
        const Atom& atom = atoms[index];
        if (atom.Kind == AtomKind::Newline)
        {
            finishLine();
            ++index;
            continue;
        }
        if (atom.Kind == AtomKind::Space)
        {
            if (!line.Pieces.empty())
            {
                pendingSpaces.push_back(&atom);
            }
            ++index;
            continue;
        }
        // A word may run over several atoms when its look changes inside it ("<b>Be</b>lote").
        std::size_t end = index;
        // The word is measured across all its atoms so that a change of look inside it does not
        // become a place to wrap.
        int wordWidth = 0;
        while (end < atoms.size() && atoms[end].Kind == AtomKind::Word)
        {
            wordWidth += WidthOf(atoms[end].Font, atoms[end].Text);
            ++end;
        }
        int spaceWidth = 0;
        for (const Atom* space : pendingSpaces)
        {
            spaceWidth += WidthOf(space->Font, space->Text);
        }
        // An exact fit stays: with a limit of 100, a line of 60, a space of 5 and a word of 35
        // fit, while a word of 36 wraps. The first word of a line never wraps, which would only
        // leave a blank line.
        if (wrap && !line.Pieces.empty() && line.Width + spaceWidth + wordWidth > maxWidth)
        {
            finishLine();
        }
        for (const Atom* space : pendingSpaces)
        {
            append(space->Text, *space);
        }
        pendingSpaces.clear();
        if (wrap && wordWidth > maxWidth)
        {
            // A word longer than the whole box is cut between characters.
            for (std::size_t part = index; part < end; ++part)
            {
                const Atom& piece = atoms[part];
                for (std::size_t at = 0; at < piece.Text.size();)
                {
                    // The minimum keeps a sequence cut short at the end of the text from reaching
                    // past it.
                    const std::size_t length = std::min(
                        CodepointLength(static_cast<unsigned char>(piece.Text[at])), piece.Text.size() - at);
                    const std::string glyph = piece.Text.substr(at, length);
                    // A character goes onto an empty line even if it is wider than the box;
                    // otherwise the loop would produce blank lines without end.
                    if (!line.Pieces.empty() && line.Width + WidthOf(piece.Font, glyph) > maxWidth)
                    {
                        finishLine();
                    }
                    append(glyph, piece);
                    at += length;
                }
            }
        }
        else
        {
            for (std::size_t part = index; part < end; ++part)
            {
                append(atoms[part].Text, atoms[part]);
            }
        }
        index = end;
    }
    // Closes the line in progress. A text ending in a newline gets a blank last line, so "a\n" has
    // two lines, and an empty text has one.
    if (!line.Pieces.empty() || layout._lines.empty() || !atoms.empty())
    {
        finishLine();
    }

    int y = 0;
    for (Line& each : layout._lines)
    {
        each.Y = y;
        // Spacing moves only the following line; the last one adds its plain height. Two lines of
        // height 20 at spacing 1.5 start at 0 and 30 and are 50 high in total.
        y += static_cast<int>(std::lround(each.Height * style.LineSpacing));
        layout._width = std::max(layout._width, each.Width);
    }
    if (!layout._lines.empty())
    {
        const Line& last = layout._lines.back();
        layout._height = last.Y + last.Height;
    }
    // Text made only of spaces and newlines has no width, so its height is cleared too and IsEmpty
    // holds, although its lines are still counted.
    if (layout._width == 0)
    {
        layout._height = 0;
    }
    return layout;
}

// Measures the text as it stands: markup is not parsed, and outer spaces count, unlike in Build.
int TextLayout::MeasureLine(Fonts& fonts, std::string_view text, const TextStyle& style, float pixelScale)
{
    TTF_Font* font =
        fonts.Get(style.Weight, std::max(1, static_cast<int>(std::lround(style.Size * pixelScale))));
    return WidthOf(font, std::string(text));
}

SurfacePtr TextLayout::Render() const
{
    if (IsEmpty())
    {
        return nullptr;
    }
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target)
    {
        throw std::runtime_error(std::string("Cannot make a text surface: ") + SDL_GetError());
    }
    SDL_FillRect(target.get(), nullptr, 0);
    for (const Line& line : _lines)
    {
        // Lines are aligned within the widest line, not within the width given to Build: a line of
        // 60 centred in 100 starts at 20.
        int left = 0;
        if (_align == HorizontalAlign::Center)
        {
            left = (_width - line.Width) / 2;
        }
        else if (_align == HorizontalAlign::Right)
        {
            left = _width - line.Width;
        }
        for (const Piece& piece : line.Pieces)
        {
            // Spaces with a look of their own form a piece with nothing to draw. The gap remains
            // because the next piece's X already includes their width.
            if (piece.Text.find_first_not_of(' ') == std::string::npos)
            {
                continue;
            }
            SurfacePtr glyphs(TTF_RenderUTF8_Blended(piece.Font, piece.Text.c_str(), piece.Tint));
            if (!glyphs)
            {
                throw std::runtime_error(std::string("Cannot render text: ") + TTF_GetError());
            }
            // Pieces never overlap, so a straight copy keeps the glyphs' own alpha.
            SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
            // Lowers smaller fonts onto the shared baseline: with a line ascent of 30, a piece
            // with ascent 20 starts 10 pixels below the top of the line.
            SDL_Rect where{left + piece.X, line.Y + line.Ascent - TTF_FontAscent(piece.Font), glyphs->w,
                           glyphs->h};
            SDL_BlitSurface(glyphs.get(), nullptr, target.get(), &where);
        }
    }
    return target;
}

} // namespace Platform
