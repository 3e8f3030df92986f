/*
 * Paints directly into the memory of the window surface behind SDL's software renderer. Surface
 * decides whether that is possible and returns null if not; Writable also flushes the renderer,
 * and is the one to call before writing. Fill blends a flat colour over a rectangle, and Blend
 * draws a picture with tint and clip. Both work in 16-bit integers with weights of 0 to 256 that
 * add up to 256, so a sum is at most 255 * 256 = 65280 and cannot overflow.
 */
#include "platform/ui/WindowPixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <utility>

namespace Platform::UI
{

namespace
{
// Sixteen bytes (four pixels), and the same widened to 16 bits each.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Wide16 = std::uint16_t __attribute__((vector_size(32)));

// 0..255 as 0..256, so that a full value multiplies and shifts back to itself.
std::uint16_t Widen(std::uint8_t value)
{
    // Adds 1 from 128 up: 127 stays 127, 128 becomes 129 and 255 becomes 256. Then 200 * 256 >> 8
    // is 200 again, where 200 * 255 >> 8 would give 199.
    return static_cast<std::uint16_t>(value + (value >> 7));
}

bool IsArgbLayout(const SDL_PixelFormat& format)
{
    // The alpha mask is not looked at, so formats with an unused fourth byte pass too.
    return format.BytesPerPixel == 4 && format.Rshift == 16 && format.Gshift == 8 && format.Bshift == 0;
}
} // namespace

SDL_Surface* WindowPixels::Writable(SDL_Renderer* renderer)
{
    SDL_Surface* surface = Surface(renderer);
    if (surface)
    {
        // SDL may still hold queued draw commands. Run later, they would paint over pixels written
        // here, so they have to go first.
        SDL_RenderFlush(renderer);
    }
    return surface;
}

SDL_Surface* WindowPixels::Surface(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    // With a render target set, drawing goes to a texture and not to the window, so the window's
    // memory would be the wrong place.
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0 ||
        SDL_GetRenderTarget(renderer) != nullptr)
    {
        return nullptr;
    }
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    // Nothing here locks the surface, so one that needs it is refused. Fill finds a channel's byte
    // as shift / 8, which needs channels that start on whole bytes; a 10-bit format with a shift
    // of 20 fails the test.
    if (!surface || SDL_MUSTLOCK(surface) || surface->format->BytesPerPixel != 4 ||
        surface->format->Rshift % 8 != 0 || surface->format->Gshift % 8 != 0 ||
        surface->format->Bshift % 8 != 0)
    {
        return nullptr;
    }
    return surface;
}

void WindowPixels::Fill(SDL_Surface& surface, const SDL_Rect& area, const Color& tint)
{
    // Each byte: out = (in * keep + colour * alpha) / 256; the byte that is no colour stays.
    const SDL_PixelFormat& format = *surface.format;
    // With colour 200 at alpha 128 over 100, alpha widens to 129 and keep is 127: (100 * 127 + 200
    // * 129) >> 8 = 150. The area is not clipped here, so it must already lie inside the surface.
    const std::uint16_t alpha = Widen(tint.A8());
    const std::uint16_t keep = static_cast<std::uint16_t>(256u - alpha);
    // 256 and 0 are the weights that change nothing; the loop below replaces them for the three
    // colour bytes and so leaves the fourth alone.
    std::uint16_t laneKeep[4] = {256, 256, 256, 256};
    std::uint16_t laneAdd[4] = {0, 0, 0, 0};
    const std::pair<int, std::uint8_t> channels[] = {
        {format.Rshift / 8, tint.R8()}, {format.Gshift / 8, tint.G8()}, {format.Bshift / 8, tint.B8()}};
    for (const auto& [byte, value] : channels)
    {
        laneKeep[byte] = keep;
        laneAdd[byte] = static_cast<std::uint16_t>(value * alpha);
    }
    Wide16 keepBy{}, addBy{};
    for (int lane = 0; lane < 16; ++lane)
    {
        keepBy[lane] = laneKeep[lane % 4];
        addBy[lane] = laneAdd[lane % 4];
    }
    const int rowBytes = area.w * 4;
    for (int y = area.y; y < area.y + area.h; ++y)
    {
        std::uint8_t* row = static_cast<std::uint8_t*>(surface.pixels) +
                            static_cast<std::ptrdiff_t>(y) * surface.pitch +
                            static_cast<std::ptrdiff_t>(area.x) * 4;
        int index = 0;
        for (; index + 16 <= rowBytes; index += 16)
        {
            Bytes16 bytes;
            // memcpy because a row can start at an address that is not a multiple of 16.
            std::memcpy(&bytes, row + index, sizeof bytes);
            const Wide16 blended = (__builtin_convertvector(bytes, Wide16) * keepBy + addBy) >> 8;
            bytes = __builtin_convertvector(blended, Bytes16);
            std::memcpy(row + index, &bytes, sizeof bytes);
        }
        // The last one to three pixels of a row, with the same arithmetic so that no seam shows.
        // `index` is a multiple of 4 here, so index % 4 is still the byte within the pixel.
        for (; index < rowBytes; ++index)
        {
            row[index] =
                static_cast<std::uint8_t>((row[index] * laneKeep[index % 4] + laneAdd[index % 4]) >> 8);
        }
    }
}

void WindowPixels::Blend(SDL_Surface& surface, const std::uint32_t* pixels, int pitch, int width, int height,
                         int x, int y, const SDL_Rect& clip, const Color& tint, bool opaque)
{
    SDL_Rect area{x, y, width, height};
    SDL_Rect bounds{0, 0, surface.w, surface.h};
    SDL_Rect visible{};
    // Cuts the picture to the clip and then to the surface. `area` ends up as the part to write,
    // and an empty result draws nothing.
    if (!SDL_IntersectRect(&area, &clip, &visible) || !SDL_IntersectRect(&visible, &bounds, &area))
    {
        return;
    }
    // Columns cut off at the left: a picture at x = -10 starts with its column 10.
    const int firstColumn = area.x - x;
    const bool copies =
        opaque && tint.R8() == 255 && tint.G8() == 255 && tint.B8() == 255 && tint.A8() == 255;
    // Tinting and blending are worked out for the ARGB layout alone. In another layout a picture
    // that is not a plain copy leaves the window unchanged.
    if (copies || !IsArgbLayout(*surface.format))
    {
        if (!copies)
        {
            return;
        }
        // An opaque picture in the window's own layout: whole rows of memory.
        for (int row = area.y; row < area.y + area.h; ++row)
        {
            // `pitch` counts pixels of the source, while surface.pitch counts bytes.
            const std::uint32_t* from = pixels + static_cast<std::ptrdiff_t>(row - y) * pitch + firstColumn;
            auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                        static_cast<std::ptrdiff_t>(row) * surface.pitch) +
                       area.x;
            std::memcpy(to, from, static_cast<std::size_t>(area.w) * 4);
        }
        return;
    }
    // Blue, green, red, alpha in memory: tint each, then out = (src * a + dst * (256 - a)) / 256,
    // with the window's fourth byte kept; four pixels at a time in two halves of 16-bit lanes.
    const std::uint16_t tintLanes[4] = {Widen(tint.B8()), Widen(tint.G8()), Widen(tint.R8()),
                                        Widen(tint.A8())};
    const int rowBytes = area.w * 4;
    for (int row = area.y; row < area.y + area.h; ++row)
    {
        const auto* from = reinterpret_cast<const std::uint8_t*>(
            pixels + static_cast<std::ptrdiff_t>(row - y) * pitch + firstColumn);
        std::uint8_t* to = static_cast<std::uint8_t*>(surface.pixels) +
                           static_cast<std::ptrdiff_t>(row) * surface.pitch +
                           static_cast<std::ptrdiff_t>(area.x) * 4;
        int index = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i full = _mm_set1_epi16(256);
        // _mm_set_epi16 takes the highest lane first, hence the reversed order.
        const __m128i tintBy =
            _mm_set_epi16(static_cast<short>(tintLanes[3]), static_cast<short>(tintLanes[2]),
                          static_cast<short>(tintLanes[1]), static_cast<short>(tintLanes[0]),
                          static_cast<short>(tintLanes[3]), static_cast<short>(tintLanes[2]),
                          static_cast<short>(tintLanes[1]), static_cast<short>(tintLanes[0]));
        const __m128i colourMask = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
        const __m128i fourthMask = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
        const auto blendHalf = [&](__m128i source, __m128i destination)
        {
            // Two pixels at once. The products can exceed 32767, so the shifts must be the logical
            // ones, which treat lanes as unsigned. The shuffles then copy each pixel's tinted
            // alpha over its four lanes, and the next step widens it as Widen does.
            source = _mm_srli_epi16(_mm_mullo_epi16(source, tintBy), 8);
            __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xFF), 0xFF);
            alpha = _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7));
            const __m128i mixed =
                _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(source, alpha),
                                             _mm_mullo_epi16(destination, _mm_sub_epi16(full, alpha))),
                               8);
            return _mm_or_si128(_mm_and_si128(mixed, colourMask), _mm_and_si128(destination, fourthMask));
        };
        const bool untinted = tint.R8() == 255 && tint.G8() == 255 && tint.B8() == 255 && tint.A8() == 255;
        const __m128i opaqueAlpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        for (; index + 16 <= rowBytes; index += 16)
        {
            const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + index));
            // The shortcuts look at the source alpha alone, so they hold only while the tint would
            // not alter it or the colours. A group of mixed pixels goes on to the full blend.
            if (untinted)
            {
                // Four opaque pixels are copied, four transparent ones leave the window as it is.
                const int alphas =
                    _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(source, opaqueAlpha), opaqueAlpha));
                if (alphas == 0xFFFF)
                {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + index), source);
                    continue;
                }
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(source, opaqueAlpha), zero)) == 0xFFFF)
                {
                    continue;
                }
            }
            const __m128i destination = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + index));
            const __m128i low =
                blendHalf(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(destination, zero));
            const __m128i high =
                blendHalf(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(destination, zero));
            // Narrows the lanes back to bytes. They are at most 255 by now, so the saturation
            // never cuts anything.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + index), _mm_packus_epi16(low, high));
        }
#endif
        // The remaining pixels, or the whole row in a build without SSE2. An opaque source pixel
        // under a tint alpha of 128 gives a8 = 255 * 129 >> 8 = 128 and a = 129, so a colour of
        // 200 over 0 becomes 100.
        for (; index < rowBytes; index += 4)
        {
            const std::uint16_t a8 = static_cast<std::uint16_t>((from[index + 3] * tintLanes[3]) >> 8);
            const std::uint16_t a = static_cast<std::uint16_t>(a8 + (a8 >> 7));
            for (int channel = 0; channel < 3; ++channel)
            {
                const std::uint16_t s =
                    static_cast<std::uint16_t>((from[index + channel] * tintLanes[channel]) >> 8);
                to[index + channel] =
                    static_cast<std::uint8_t>((s * a + to[index + channel] * (256 - a)) >> 8);
            }
        }
    }
}

} // namespace Platform::UI
