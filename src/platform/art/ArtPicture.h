#pragma once

#include "platform/graphics/Image.h"

namespace Platform::Art
{

// The border of a nine-slice picture in pixels: the corners keep their size, the edges stretch
// along one axis and the centre along both, so one picture serves panels of any size.
struct NineSlice
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool IsEmpty() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }
};

// One rendered picture of the catalogue.
struct ArtPicture
{
    Image Pixels;
    // Empty for pictures drawn at their final size.
    NineSlice Slice;
    // Pixels per logical canvas unit (the catalogue's scale; lower for smooth pictures meant to be
    // stretched).
    double Scale = 1.0;

    double LogicalWidth() const { return Pixels.Width / Scale; }
    double LogicalHeight() const { return Pixels.Height / Scale; }
};

} // namespace Platform::Art
