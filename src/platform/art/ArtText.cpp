#include "platform/art/ArtText.h"

#include "platform/art/ArtShapes.h"

#include <string>

namespace Platform::Art
{

namespace
{

// DejaVu Sans Bold's capital letters and digits stand 0.729 em tall.
constexpr double CapHeightRatio = 0.729;

} // namespace

void ArtText::DrawCentered(cairo_t* cr, std::string_view text, double cx, double cy, double size,
                           ArtColor color, double widthScale)
{
    PathCentered(cr, text, cx, cy, size, widthScale);
    ArtShapes::SetColor(cr, color);
    cairo_fill(cr);
}

void ArtText::PathCentered(cairo_t* cr, std::string_view text, double cx, double cy, double size,
                           double widthScale)
{
    const std::string value(text);
    cairo_save(cr);
    SelectFont(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, value.c_str(), &extents);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, widthScale, 1.0);
    // Centred on the ink horizontally and on the capital height vertically, so that every rank and
    // letter shares one baseline whatever its descender (the tail of the Q).
    const double capHeight = CapHeightRatio * size;
    cairo_move_to(cr, -extents.x_bearing - extents.width / 2, capHeight / 2);
    cairo_text_path(cr, value.c_str());
    cairo_restore(cr);
}

void ArtText::Measure(cairo_t* cr, std::string_view text, double size, double& width, double& height)
{
    const std::string value(text);
    cairo_save(cr);
    SelectFont(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, value.c_str(), &extents);
    cairo_restore(cr);
    width = extents.width;
    height = extents.height;
}

void ArtText::SelectFont(cairo_t* cr, double size)
{
    // Fontconfig resolves the family to DejaVuSans-Bold.ttf, the font the game ships with.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

} // namespace Platform::Art
