#pragma once

#include "platform/art/ArtPalette.h"

#include <cairo.h>

#include <span>

namespace Platform::Art
{

// The four card suits in the game's order (Clubs 0, Diamonds 1, Hearts 2, Spades 3).
enum class SuitKind
{
    Clubs = 0,
    Diamonds = 1,
    Hearts = 2,
    Spades = 3,
};

// A point in logical units.
struct Point
{
    double X = 0;
    double Y = 0;
};

// Vector shapes and fills shared by every picture.
class ArtShapes
{
public:
    // Paths.
    static void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);
    static void Circle(cairo_t* cr, double cx, double cy, double radius);
    // A suit sign of the given height centred on (cx, cy); rotated by 180 degrees when upsideDown.
    static void SuitPath(cairo_t* cr, SuitKind suit, double cx, double cy, double height,
                         bool upsideDown = false);
    // A closed polygon whose corners (convex or concave) are rounded by radius.
    static void RoundedPolygon(cairo_t* cr, std::span<const Point> points, double radius);
    static void StarPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius,
                         int points);

    // Fills.
    static void SetColor(cairo_t* cr, ArtColor color);
    // A vertical gradient from top to bottom colour between y0 and y1, set as the source.
    static void SetVerticalGradient(cairo_t* cr, double y0, ArtColor top, double y1, ArtColor bottom);
    // A suit sign filled in its colour, with a faint highlight so it reads as printed ink.
    static void FillSuit(cairo_t* cr, SuitKind suit, double cx, double cy, double height,
                         bool upsideDown = false);
    static ArtColor SuitColor(SuitKind suit);

    // A soft shadow under a rounded rectangle, built from stacked translucent layers.
    static void SoftShadow(cairo_t* cr, double x, double y, double width, double height, double radius,
                           double spread, double opacity, double offsetY);
};

} // namespace Platform::Art
