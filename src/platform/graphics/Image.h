#pragma once

#include <cstdint>
#include <vector>

namespace Platform
{

// A picture in memory, as our art code draws it and before it becomes a texture: one 32-bit
// pixel 0xAARRGGBB per entry (SDL_PIXELFORMAT_ARGB8888), straight (not premultiplied) alpha,
// rows of Width pixels from the top.
struct Image
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    std::uint32_t& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

} // namespace Platform
