#pragma once

#include "platform/graphics/Image.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Art
{

// Where a picture sits in an atlas page, in pixels.
struct AtlasRect
{
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

// One big picture holding many, and the rectangle of each by name; the toolkit makes one texture
// of it.
struct AtlasPage
{
    Image Pixels;
    std::map<std::string, AtlasRect, std::less<>> Rects;
};

// A picture to pack; the atlas copies its pixels, so the picture only has to live during Pack.
struct AtlasInput
{
    std::string Name;
    const Image* Picture = nullptr;
};

// Packs pictures onto as few pages as it can, tallest first on shelves. Each picture's edge pixels
// are repeated one pixel outwards and a transparent gap follows, so that smooth scaling never
// bleeds a neighbour into it.
class AtlasPacker
{
public:
    struct Options
    {
        // The largest page side the renderer accepts (4096 is safe on phones).
        int MaxPageSize = 4096;
        // Pixels kept around each picture (one of them repeats its edge).
        int Padding = 2;
    };

    // Throws std::invalid_argument for a nameless, duplicated, empty or oversized picture.
    static std::vector<AtlasPage> Pack(std::span<const AtlasInput> pictures, Options options);
    static std::vector<AtlasPage> Pack(std::span<const AtlasInput> pictures)
    {
        return Pack(pictures, Options{});
    }

private:
    static void Blit(const Image& picture, Image& page, int x, int y, int extrude);
};

} // namespace Platform::Art
