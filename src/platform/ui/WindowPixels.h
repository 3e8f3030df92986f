#pragma once

#include "platform/graphics/Color.h"

#include <SDL.h>

#include <cstdint>

namespace Platform::UI
{

// Pixel work done straight on the window's pixels when SDL's software renderer draws into them:
// SDL's own blending goes pixel by pixel through generic code, these loops go sixteen bytes at a
// time and cost a fraction of it. Used for the popups' dimmer and for cached pictures.
class WindowPixels
{
public:
    // The window surface the renderer draws into, with everything queued so far drawn on it; null
    // when the renderer is not SDL's software one drawing into its window, or when the surface is
    // not a 32-bit format these loops know.
    static SDL_Surface* Writable(SDL_Renderer* renderer);
    // The same surface without drawing what is queued: for a look at whether the loops would be
    // used and at its size, not for writing.
    static SDL_Surface* Surface(SDL_Renderer* renderer);

    // A translucent colour over the area (already inside the surface).
    static void Fill(SDL_Surface& surface, const SDL_Rect& area, const Color& tint);

    // Whether Blend runs sixteen bytes at a time here (elsewhere SDL's own copy is as good).
#if defined(__SSE2__)
    static constexpr bool BlendsFast = true;
#else
    static constexpr bool BlendsFast = false;
#endif

    // Straight-alpha ARGB8888 pixels (width x height, pitch pixels from one row to the next) put
    // at (x, y), tinted by the colour and faded by its alpha, inside the clip. An opaque picture
    // untinted and unfaded is copied as it is.
    static void Blend(SDL_Surface& surface, const std::uint32_t* pixels, int pitch, int width, int height,
                      int x, int y, const SDL_Rect& clip, const Color& tint, bool opaque);
};

} // namespace Platform::UI
