#pragma once

#include "platform/art/ArtPalette.h"

#include <cairo.h>

#include <string_view>

namespace Platform::Art
{

// Text on the art (card indices, letters, badges), always DejaVu Sans Bold.
class ArtText
{
public:
    // Draws text centred on (cx, cy): horizontally on its ink, vertically on the capital height; widthScale <
    // 1 condenses it (the "10" index).
    static void DrawCentered(cairo_t* cr, std::string_view text, double cx, double cy, double size,
                             ArtColor color, double widthScale = 1.0);
    // Adds the outline of centred text to the current path (for gradients and strokes).
    static void PathCentered(cairo_t* cr, std::string_view text, double cx, double cy, double size,
                             double widthScale = 1.0);
    // The width and height of the text's ink at the given size.
    static void Measure(cairo_t* cr, std::string_view text, double size, double& width, double& height);

private:
    static void SelectFont(cairo_t* cr, double size);
};

} // namespace Platform::Art
