#pragma once

#include "platform/graphics/Fonts.h"
#include "platform/graphics/SurfacePtr.h"
#include "platform/graphics/TextStyle.h"

#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

// A text broken into lines and measured in output pixels, ready to be rendered once into a
// surface. Plain text is rendered white (the label tints it when drawing, so a colour change
// costs nothing); rich text bakes its colours in and is only faded when drawn.
class TextLayout
{
public:
    // pixelScale: output pixels per canvas unit; maxWidthPixels only matters when the style wraps.
    static TextLayout Build(Fonts& fonts, std::string_view text, const TextStyle& style, float pixelScale,
                            float maxWidthPixels);
    // The width of a single line of plain text, in pixels.
    static int MeasureLine(Fonts& fonts, std::string_view text, const TextStyle& style, float pixelScale);

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::size_t LineCount() const { return _lines.size(); }
    bool IsEmpty() const { return _width <= 0 || _height <= 0; }
    // Null for an empty text. Throws std::runtime_error when the glyphs cannot be rendered.
    SurfacePtr Render() const;

private:
    struct Piece
    {
        std::string Text;
        TTF_Font* Font = nullptr;
        SDL_Color Tint{};
        int X = 0;
        int Width = 0;
    };
    struct Line
    {
        std::vector<Piece> Pieces;
        int Width = 0;
        int Height = 0;
        int Ascent = 0;
        int Y = 0;
    };

    std::vector<Line> _lines;
    HorizontalAlign _align = HorizontalAlign::Left;
    int _width = 0;
    int _height = 0;
};

} // namespace Platform
