#pragma once

// Two pictures compared pixel by pixel: a pixel differs when one of its colour channels is further
// apart than the tolerance. What differs can be written out as a difference image: the expected
// picture greyed and faded, the differing pixels in solid magenta.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace TestSupport
{

struct SurfaceFree
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Image = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A PNG as 32-bit ARGB pixels; null when the file cannot be read.
inline Image LoadArgbImage(const std::filesystem::path& path)
{
    Image loaded(IMG_Load(path.string().c_str()));
    if (!loaded)
    {
        return nullptr;
    }
    return Image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

inline void SaveImage(const SDL_Surface& image, const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    if (IMG_SavePNG(const_cast<SDL_Surface*>(&image), path.string().c_str()) != 0)
    {
        throw std::runtime_error("Cannot save " + path.string() + ": " + IMG_GetError());
    }
}

inline std::uint32_t PixelAt(const SDL_Surface& image, int x, int y)
{
    const auto* row =
        static_cast<const std::uint8_t*>(image.pixels) + static_cast<std::ptrdiff_t>(y) * image.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

inline int ChannelDistance(std::uint32_t a, std::uint32_t b)
{
    int largest = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const int difference =
            std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        largest = std::max(largest, difference);
    }
    return largest;
}

struct ImageDifference
{
    bool SameSize = false;
    long DifferingPixels = 0;
    // The largest channel distance found anywhere, differing or not.
    int LargestDistance = 0;
};

// Both images must be ARGB8888.
inline ImageDifference CompareImages(const SDL_Surface& expected, const SDL_Surface& actual, int tolerance)
{
    ImageDifference result;
    result.SameSize = expected.w == actual.w && expected.h == actual.h;
    if (!result.SameSize)
    {
        return result;
    }
    for (int y = 0; y < expected.h; ++y)
    {
        for (int x = 0; x < expected.w; ++x)
        {
            const int distance = ChannelDistance(PixelAt(expected, x, y), PixelAt(actual, x, y));
            result.LargestDistance = std::max(result.LargestDistance, distance);
            if (distance > tolerance)
            {
                ++result.DifferingPixels;
            }
        }
    }
    return result;
}

// The expected picture faded to grey with every pixel beyond the tolerance in magenta. Both images
// must be ARGB8888 and of one size.
inline Image DifferenceImage(const SDL_Surface& expected, const SDL_Surface& actual, int tolerance)
{
    Image difference(SDL_CreateRGBSurfaceWithFormat(0, expected.w, expected.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!difference)
    {
        throw std::runtime_error(std::string("Cannot make a difference image: ") + SDL_GetError());
    }
    for (int y = 0; y < expected.h; ++y)
    {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(difference->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * difference->pitch);
        for (int x = 0; x < expected.w; ++x)
        {
            const std::uint32_t was = PixelAt(expected, x, y);
            if (ChannelDistance(was, PixelAt(actual, x, y)) > tolerance)
            {
                row[x] = 0xFFFF00FFu;
                continue;
            }
            const std::uint32_t grey =
                (((was >> 16) & 0xFF) * 3 + ((was >> 8) & 0xFF) * 6 + (was & 0xFF)) / 10 / 3 + 170;
            row[x] = 0xFF000000u | (grey << 16) | (grey << 8) | grey;
        }
    }
    return difference;
}

} // namespace TestSupport
