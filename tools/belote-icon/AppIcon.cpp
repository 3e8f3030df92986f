/*
 * Draws the icon once in vector form and sends it to either a bitmap or an SVG file. Both writers
 * create a cairo surface and context, call the same drawing routine, and collect one status that
 * is turned into an exception only after the cairo objects are released, so a reported failure
 * leaks neither.
 */
#include "AppIcon.h"

#include "platform/art/ArtPalette.h"
#include "platform/art/ArtShapes.h"
#include "platform/art/TableArt.h"

#include <cairo-svg.h>

#include <stdexcept>
#include <string>

namespace Tools
{

namespace
{

using Platform::Art::TableArt;
namespace Palette = Platform::Art::Palette;

// The size of the scalable picture's canvas; its content scales to any size.
constexpr double SvgSize = 256;

void Check(cairo_status_t status, const std::filesystem::path& file)
{
    if (status != CAIRO_STATUS_SUCCESS)
    {
        throw std::runtime_error("Cannot write the icon \"" + file.string() +
                                 "\": " + cairo_status_to_string(status));
    }
}

void AddStop(cairo_pattern_t* pattern, double offset, Platform::Art::ArtColor color)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, color.R, color.G, color.B, color.A);
}

} // namespace

void AppIcon::Draw(cairo_t* cr, double size)
{
    // The tile: felt lit in its middle, with a thin gold rim, inset a little as icon themes expect.
    const double inset = size * 0.03;
    const double tile = size - 2 * inset;
    const double radius = size * 0.18;
    Platform::Art::ArtShapes::RoundedRect(cr, inset, inset, tile, tile, radius);
    cairo_pattern_t* felt =
        cairo_pattern_create_radial(size / 2, size * 0.45, 0, size / 2, size * 0.45, size * 0.7);
    AddStop(felt, 0, Palette::FeltCentre);
    AddStop(felt, 1, Palette::FeltEdge);
    cairo_set_source(cr, felt);
    // The path is kept because the rim below strokes the same outline.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can go here.
    cairo_pattern_destroy(felt);
    Platform::Art::ArtShapes::SetColor(cr, Palette::GoldDark);
    cairo_set_line_width(cr, size * 0.02);
    cairo_stroke(cr);

    // The logo across the tile, centred, with a small margin on either side.
    const double logoScale = tile * 0.94 / TableArt::LogoWidth;
    // The logo's scale and offset must not leak to the caller's context.
    cairo_save(cr);
    cairo_translate(cr, (size - TableArt::LogoWidth * logoScale) / 2,
                    (size - TableArt::LogoHeight * logoScale) / 2);
    cairo_scale(cr, logoScale, logoScale);
    TableArt::DrawLogo(cr);
    cairo_restore(cr);
}

void AppIcon::WritePng(const std::filesystem::path& file, int pixels)
{
    if (pixels <= 0)
    {
        throw std::invalid_argument("An icon needs a positive size, got " + std::to_string(pixels));
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels);
    cairo_t* cr = cairo_create(surface);
    Draw(cr, pixels);
    // The drawing status lives in the context and must be read before it is destroyed. A failed
    // surface also shows up here, since a context created on it carries its error.
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    const cairo_status_t written =
        drawn == CAIRO_STATUS_SUCCESS ? cairo_surface_write_to_png(surface, file.c_str()) : drawn;
    cairo_surface_destroy(surface);
    Check(written, file);
}

void AppIcon::WriteSvg(const std::filesystem::path& file)
{
    cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), SvgSize, SvgSize);
    cairo_t* cr = cairo_create(surface);
    Draw(cr, SvgSize);
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    // Finishing writes out the rest of the document, so the surface's status is read only
    // afterwards; otherwise a late write error would be missed.
    cairo_surface_finish(surface);
    const cairo_status_t written = drawn == CAIRO_STATUS_SUCCESS ? cairo_surface_status(surface) : drawn;
    cairo_surface_destroy(surface);
    Check(written, file);
}

} // namespace Tools
