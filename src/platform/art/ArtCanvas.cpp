/*
 * Owns a cairo surface and its context for one picture and copies the finished drawing out as an
 * Image. Callers draw through the context in logical units, which the constructor scales to
 * pixels, and then call ToImage. That call flushes the surface, copies it row by row and converts
 * premultiplied pixels to straight alpha through a table shared by all canvases.
 */
#include "platform/art/ArtCanvas.h"

#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Platform::Art
{

namespace
{

int PixelsFor(double logical, double scale)
{
    // The tiny subtraction absorbs floating-point noise: 100 units at 1.1 multiply to just over
    // 110 and would otherwise round up to 111. The result is at least one pixel.
    return std::max(1, static_cast<int>(std::ceil(logical * scale - 1e-6)));
}

// Division by alpha, rounded, as a table: one row of 256 results per alpha value.
struct UnpremultiplyTable
{
    std::array<std::uint8_t, 256 * 256> Values{};

    UnpremultiplyTable()
    {
        // Row 0 stays zero, as nothing can be divided by alpha 0.
        for (int alpha = 1; alpha < 256; ++alpha)
        {
            for (int channel = 0; channel < 256; ++channel)
            {
                // Adding half of alpha rounds to nearest: channel 64 at alpha 128 gives (16320 +
                // 64) / 128 = 128. A channel above its alpha would pass 255, hence the cap.
                const int straight = (channel * 255 + alpha / 2) / alpha;
                Values[static_cast<std::size_t>(alpha) * 256 + channel] =
                    static_cast<std::uint8_t>(std::min(straight, 255));
            }
        }
    }
};

const UnpremultiplyTable& Unpremultiply()
{
    static const UnpremultiplyTable table;
    return table;
}

} // namespace

ArtCanvas::ArtCanvas(double logicalWidth, double logicalHeight, double scale)
    : _scale(scale), _pixelWidth(PixelsFor(logicalWidth, scale)),
      _pixelHeight(PixelsFor(logicalHeight, scale)),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _pixelWidth, _pixelHeight)),
      _context(cairo_create(_surface))
{
    if (scale <= 0)
    {
        // The destructor does not run when a constructor throws, so both handles are released
        // here.
        cairo_destroy(_context);
        cairo_surface_destroy(_surface);
        throw std::invalid_argument("Art scale must be positive, got " + std::to_string(scale));
    }
    // A failed surface also puts its context in an error state, so one check covers both.
    if (cairo_status(_context) != CAIRO_STATUS_SUCCESS)
    {
        const std::string reason = cairo_status_to_string(cairo_status(_context));
        cairo_destroy(_context);
        cairo_surface_destroy(_surface);
        throw std::runtime_error("Cannot create an art surface: " + reason);
    }
    cairo_scale(_context, scale, scale);
}

ArtCanvas::~ArtCanvas()
{
    cairo_destroy(_context);
    cairo_surface_destroy(_surface);
}

Image ArtCanvas::ToImage() const
{
    cairo_surface_flush(_surface);
    Image image;
    image.Width = _pixelWidth;
    image.Height = _pixelHeight;
    image.Pixels.resize(static_cast<std::size_t>(_pixelWidth) * _pixelHeight);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    for (int y = 0; y < _pixelHeight; ++y)
    {
        // Rows are copied singly because cairo's stride, in bytes, may exceed the picture's width.
        std::memcpy(&image.Pixels[static_cast<std::size_t>(y) * _pixelWidth],
                    data + static_cast<std::size_t>(y) * stride,
                    static_cast<std::size_t>(_pixelWidth) * sizeof(std::uint32_t));
    }
    PremultipliedToStraight(image.Pixels);
    return image;
}

void ArtCanvas::PremultipliedToStraight(std::span<std::uint32_t> pixels)
{
    const auto& table = Unpremultiply().Values;
    for (std::uint32_t& pixel : pixels)
    {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 255 || alpha == 0)
        {
            // Opaque pixels are already straight; transparent ones are all zero.
            continue;
        }
        const std::size_t row = static_cast<std::size_t>(alpha) * 256;
        const std::uint32_t red = table[row + ((pixel >> 16) & 0xFF)];
        const std::uint32_t green = table[row + ((pixel >> 8) & 0xFF)];
        const std::uint32_t blue = table[row + (pixel & 0xFF)];
        pixel = (alpha << 24) | (red << 16) | (green << 8) | blue;
    }
}

} // namespace Platform::Art
