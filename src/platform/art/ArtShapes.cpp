/*
 * Builds the vector outlines used in the pictures and paints a few of them directly. The path
 * functions only append closed subpaths to the context's current path, so a caller can gather
 * several before one fill or stroke. SuitPath maps a unit outline to its place and size through a
 * temporary matrix; FillSuit adds a gradient to that, and SoftShadow stacks rounded rectangles. No
 * state is kept here beyond the cairo context, whose source stays as the last call left it.
 */
#include "platform/art/ArtShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::Art
{

namespace
{

constexpr double Pi = std::numbers::pi;

// Suit outlines in a unit box centred on the origin (height 1, y grows downwards).
void HeartUnit(cairo_t* cr)
{
    // Starts at the lower tip, climbs the left lobe to the notch at (0, -0.3) and mirrors the same
    // numbers down the right side. Change both halves together to keep it symmetric.
    cairo_move_to(cr, 0, 0.5);
    cairo_curve_to(cr, -0.2, 0.3, -0.5, 0.1, -0.5, -0.17);
    cairo_curve_to(cr, -0.5, -0.38, -0.36, -0.5, -0.245, -0.5);
    cairo_curve_to(cr, -0.11, -0.5, -0.03, -0.42, 0, -0.3);
    cairo_curve_to(cr, 0.03, -0.42, 0.11, -0.5, 0.245, -0.5);
    cairo_curve_to(cr, 0.36, -0.5, 0.5, -0.38, 0.5, -0.17);
    cairo_curve_to(cr, 0.5, 0.1, 0.2, 0.3, 0, 0.5);
    cairo_close_path(cr);
}

// The control points lie inside the straight line between the corners, which gives the sides a
// slight inward curve. The sign is 0.78 wide for a height of 1.
void DiamondUnit(cairo_t* cr)
{
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.11, -0.3, 0.25, -0.14, 0.39, 0);
    cairo_curve_to(cr, 0.25, 0.14, 0.11, 0.3, 0, 0.5);
    cairo_curve_to(cr, -0.11, 0.3, -0.25, 0.14, -0.39, 0);
    cairo_curve_to(cr, -0.25, -0.14, -0.11, -0.3, 0, -0.5);
    cairo_close_path(cr);
}

// The lobes end at (0.035, 0.28) and (-0.035, 0.28), where the narrow stem begins and flares to a
// foot 0.4 wide at y = 0.5.
void SpadeUnit(cairo_t* cr)
{
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.2, -0.28, 0.5, -0.1, 0.5, 0.13);
    cairo_curve_to(cr, 0.5, 0.31, 0.37, 0.4, 0.25, 0.4);
    cairo_curve_to(cr, 0.15, 0.4, 0.07, 0.35, 0.035, 0.28);
    cairo_curve_to(cr, 0.05, 0.39, 0.1, 0.46, 0.2, 0.5);
    cairo_line_to(cr, -0.2, 0.5);
    cairo_curve_to(cr, -0.1, 0.46, -0.05, 0.39, -0.035, 0.28);
    cairo_curve_to(cr, -0.07, 0.35, -0.15, 0.4, -0.25, 0.4);
    cairo_curve_to(cr, -0.37, 0.4, -0.5, 0.31, -0.5, 0.13);
    cairo_curve_to(cr, -0.5, -0.1, -0.2, -0.28, 0, -0.5);
    cairo_close_path(cr);
}

void ClubUnit(cairo_t* cr)
{
    // Three leaves and a centre, all clockwise so that the non-zero fill joins them.
    const double leaf = 0.225;
    // With the radius of 0.225 the top leaf reaches y = -0.495 and the side leaves x = -0.49 and
    // 0.49, so they stay just inside the unit box.
    const double leaves[3][2] = {{0, -0.27}, {-0.265, 0.07}, {0.265, 0.07}};
    for (const auto& centre : leaves)
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, centre[0], centre[1], leaf, 0, 2 * Pi);
        cairo_close_path(cr);
    }
    // The origin lies about 0.27 from each leaf's centre, outside their radius of 0.225; this disc
    // closes the hole between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0.0, 0.13, 0, 2 * Pi);
    cairo_close_path(cr);
    // The stem starts inside the centre disc, so no gap shows, and runs clockwise like the arcs.
    cairo_move_to(cr, 0.045, 0.05);
    cairo_curve_to(cr, 0.05, 0.3, 0.1, 0.44, 0.2, 0.5);
    cairo_line_to(cr, -0.2, 0.5);
    cairo_curve_to(cr, -0.1, 0.44, -0.05, 0.3, -0.045, 0.05);
    cairo_close_path(cr);
}

} // namespace

// The radius is limited to half the shorter side: 100 by 40 with a radius of 50 gives 20, a pill
// shape. Neither side may be negative, because std::clamp needs an upper bound no lower than zero
// here.
void ArtShapes::RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius)
{
    const double r = std::clamp(radius, 0.0, std::min(width, height) / 2);
    cairo_new_sub_path(cr);
    // Only the corners are spelled out; cairo_arc joins each one to the end of the last with a
    // straight line, which forms the sides.
    cairo_arc(cr, x + width - r, y + r, r, -Pi / 2, 0);
    cairo_arc(cr, x + width - r, y + height - r, r, 0, Pi / 2);
    cairo_arc(cr, x + r, y + height - r, r, Pi / 2, Pi);
    cairo_arc(cr, x + r, y + r, r, Pi, 3 * Pi / 2);
    cairo_close_path(cr);
}

void ArtShapes::Circle(cairo_t* cr, double cx, double cy, double radius)
{
    // Without a new subpath, cairo_arc would draw a line from the current point to the circle's
    // start.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * Pi);
    cairo_close_path(cr);
}

void ArtShapes::SuitPath(cairo_t* cr, SuitKind suit, double cx, double cy, double height, bool upsideDown)
{
    // Cairo transforms points when they are added, so putting the matrix back at the end leaves
    // the sign in place and keeps a later stroke's line width unscaled.
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_translate(cr, cx, cy);
    // The outlines are one unit high, so this scale makes the sign exactly height units tall.
    // Height must not be zero, which would give cairo a matrix it can't invert.
    cairo_scale(cr, height, height);
    if (upsideDown)
    {
        cairo_rotate(cr, Pi);
    }
    switch (suit)
    {
    case SuitKind::Clubs:
        ClubUnit(cr);
        break;
    case SuitKind::Diamonds:
        DiamondUnit(cr);
        break;
    case SuitKind::Hearts:
        HeartUnit(cr);
        break;
    case SuitKind::Spades:
        SpadeUnit(cr);
        break;
    }
    cairo_set_matrix(cr, &saved);
}

void ArtShapes::RoundedPolygon(cairo_t* cr, std::span<const Point> points, double radius)
{
    const std::size_t count = points.size();
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < count; ++i)
    {
        // Adding count before subtracting keeps the unsigned index from wrapping: with four
        // points, corner 0 gets point 3 as its predecessor.
        const Point& previous = points[(i + count - 1) % count];
        const Point& corner = points[i];
        const Point& next = points[(i + 1) % count];
        // Both lengths are divisors below, so neighbouring points must differ.
        const double inLength = std::hypot(corner.X - previous.X, corner.Y - previous.Y);
        const double outLength = std::hypot(next.X - corner.X, next.Y - corner.Y);
        // Each corner may use at most half of an edge, so two roundings can't overlap: an edge of
        // 10 limits a radius of 8 to 5.
        const double r = std::min({radius, inLength / 2, outLength / 2});
        const Point start{corner.X + (previous.X - corner.X) * r / inLength,
                          corner.Y + (previous.Y - corner.Y) * r / inLength};
        const Point end{corner.X + (next.X - corner.X) * r / outLength,
                        corner.Y + (next.Y - corner.Y) * r / outLength};
        // On the first corner there is no current point, so this acts as a move; later it draws
        // the straight part of the edge.
        cairo_line_to(cr, start.X, start.Y);
        // A cubic through the corner's control point approximates a round corner for right angles.
        constexpr double Pull = 0.5523;
        cairo_curve_to(cr, start.X + (corner.X - start.X) * Pull, start.Y + (corner.Y - start.Y) * Pull,
                       end.X + (corner.X - end.X) * Pull, end.Y + (corner.Y - end.Y) * Pull, end.X, end.Y);
    }
    cairo_close_path(cr);
}

// Walks 2 * points vertices, even ones on the outer radius and odd ones on the inner, starting
// straight up. Five points give ten vertices, 36 degrees apart.
void ArtShapes::StarPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius,
                         int points)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i)
    {
        const double radius = i % 2 == 0 ? outerRadius : innerRadius;
        const double angle = -Pi / 2 + i * Pi / points;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

void ArtShapes::SetColor(cairo_t* cr, ArtColor color)
{
    cairo_set_source_rgba(cr, color.R, color.G, color.B, color.A);
}

void ArtShapes::SetVerticalGradient(cairo_t* cr, double y0, ArtColor top, double y1, ArtColor bottom)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.R, top.G, top.B, top.A);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.R, bottom.G, bottom.B, bottom.A);
    cairo_set_source(cr, gradient);
    // The context holds its own reference to the pattern, so only the local one is released here.
    cairo_pattern_destroy(gradient);
}

ArtColor ArtShapes::SuitColor(SuitKind suit)
{
    return suit == SuitKind::Diamonds || suit == SuitKind::Hearts ? Palette::SuitRed : Palette::SuitBlack;
}

void ArtShapes::FillSuit(cairo_t* cr, SuitKind suit, double cx, double cy, double height, bool upsideDown)
{
    const ArtColor color = SuitColor(suit);
    SuitPath(cr, suit, cx, cy, height, upsideDown);
    // Swapping the ends makes the gradient turn with the sign: at cy 50 and height 20, an
    // upside-down sign has its 0.12 shade at y = 60 and its -0.12 shade at y = 40.
    const double direction = upsideDown ? -1 : 1;
    SetVerticalGradient(cr, cy - direction * height / 2, color.Shade(0.12), cy + direction * height / 2,
                        color.Shade(-0.12));
    cairo_fill(cr);
}

void ArtShapes::SoftShadow(cairo_t* cr, double x, double y, double width, double height, double radius,
                           double spread, double opacity, double offsetY)
{
    // Each layer grows by one step; their sum fades from the edge outwards like a blur.
    constexpr int Layers = 8;
    // The layers composite rather than add up, so the middle ends slightly below opacity: 0.4
    // gives eight layers of 0.05 and a result of about 0.34.
    const double layerAlpha = opacity / Layers;
    for (int i = Layers; i >= 1; --i)
    {
        // A spread of 16 gives layers grown by 16, 14 and so on down to 2. The radius grows by the
        // same amount, which keeps the corners concentric.
        const double grow = spread * i / Layers;
        RoundedRect(cr, x - grow, y - grow + offsetY, width + 2 * grow, height + 2 * grow, radius + grow);
        cairo_set_source_rgba(cr, 0, 0, 0, layerAlpha);
        cairo_fill(cr);
    }
}

} // namespace Platform::Art
