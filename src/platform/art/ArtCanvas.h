#pragma once

#include "platform/graphics/Image.h"

#include <cairo.h>

#include <cstdint>
#include <span>

namespace Platform::Art
{

// A cairo drawing surface in logical canvas units: a picture of W x H units drawn at scale s
// has ceil(W * s) x ceil(H * s) pixels, so the same drawing code serves every window density.
class ArtCanvas
{
public:
    ArtCanvas(double logicalWidth, double logicalHeight, double scale);
    ~ArtCanvas();
    ArtCanvas(const ArtCanvas&) = delete;
    ArtCanvas& operator=(const ArtCanvas&) = delete;

    // The context to draw with; its user space is in logical units.
    cairo_t* Context() const { return _context; }
    int PixelWidth() const { return _pixelWidth; }
    int PixelHeight() const { return _pixelHeight; }
    double Scale() const { return _scale; }

    // Copies the drawing out as a picture with straight alpha.
    Image ToImage() const;

    // Cairo keeps premultiplied pixels; textures want straight alpha. Converts in place.
    static void PremultipliedToStraight(std::span<std::uint32_t> pixels);

private:
    double _scale;
    int _pixelWidth;
    int _pixelHeight;
    cairo_surface_t* _surface;
    cairo_t* _context;
};

} // namespace Platform::Art
