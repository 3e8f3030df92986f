/*
 * Paints the pictures of the card table: the felt, the title logo, the speech bubble, the markers
 * and rings at the seats, the table medals and the result banner. Each picture function makes its
 * own canvas in design units, paints from the back to the front and returns the image with the
 * scale it was drawn at. DrawLogo is split from Logo so that it can paint into a context supplied
 * by the caller. Cards come from CardArt and stretch borders from InterfaceArt. Gradients made
 * here are destroyed once they have been painted.
 */
#include "platform/art/TableArt.h"

#include "platform/art/ArtCanvas.h"
#include "platform/art/ArtNames.h"
#include "platform/art/ArtShapes.h"
#include "platform/art/ArtText.h"
#include "platform/art/CardArt.h"
#include "platform/art/InterfaceArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace Platform::Art
{

namespace
{

constexpr double Pi = std::numbers::pi;

// Passes a colour to cairo with its alpha, which the glow relies on to fade out.
void AddStop(cairo_pattern_t* pattern, double offset, ArtColor color)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, color.R, color.G, color.B, color.A);
}

// Ribbon pieces share a height; the ribbon itself runs between these lines.
constexpr double BannerHeight = 96;
constexpr double RibbonTop = 14;
constexpr double RibbonBottom = 82;

} // namespace

ArtPicture TableArt::Felt(double scale)
{
    constexpr double Width = 1920;
    constexpr double Height = 1080;
    // The felt is soft enough to be painted at a quarter of the resolution: at scale 1 the 1920 by
    // 1080 units take only 480 by 270 pixels. The reduced scale is also the one returned, so that
    // the picture still describes its size in units correctly.
    const double feltScale = scale / 4;
    ArtCanvas canvas(Width, Height, feltScale);
    cairo_t* cr = canvas.Context();

    // One elliptical gradient gives both the light in the middle and the dark vignette at the edges.
    cairo_save(cr);
    cairo_translate(cr, 960, 500);
    // Squeezing y turns the circle of radius 1240 into an ellipse about 967 high from its centre.
    // The farthest corners, at the bottom, fall at about 0.98 of the radius, so the darkest tone
    // is nearly reached there and the gradient covers the whole canvas.
    cairo_scale(cr, 1, 0.78);
    cairo_pattern_t* felt = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1240);
    AddStop(felt, 0, Palette::FeltCentre);
    // The same colour at 0 and 0.3 keeps the middle evenly lit for the first 372 units.
    AddStop(felt, 0.3, Palette::FeltCentre);
    AddStop(felt, 0.78, Palette::FeltEdge);
    AddStop(felt, 1, Palette::FeltEdge.Shade(-0.35));
    cairo_set_source(cr, felt);
    cairo_paint(cr);
    // The context holds its own reference to the source, so this gives up only the one from the
    // creation.
    cairo_pattern_destroy(felt);
    cairo_restore(cr);

    // A faint double line marks the playing area round the trick.
    for (const auto& [radiusX, alpha] : {std::pair{760.0, 0.06}, std::pair{740.0, 0.035}})
    {
        cairo_save(cr);
        cairo_translate(cr, 960, 520);
        cairo_scale(cr, radiusX, radiusX * 0.5);
        ArtShapes::Circle(cr, 0, 0, 1);
        // Undone before the stroke: under this scale a line width of 4 would be multiplied by
        // hundreds. At the reduced scale, 4 units are one pixel when scale is 1.
        cairo_restore(cr);
        ArtShapes::SetColor(cr, Hex(0xFFFFFF, alpha));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    return {canvas.ToImage(), {}, feltScale};
}

ArtPicture TableArt::Logo(double scale)
{
    ArtCanvas canvas(LogoWidth, LogoHeight, scale);
    DrawLogo(canvas.Context());
    return {canvas.ToImage(), {}, scale};
}

// Works in logo units from the origin of the context it is given. The context comes back with its
// source, line width and line join changed, because the last title pass isn't wrapped in a save
// and restore; a caller that needs them must save them.
void TableArt::DrawLogo(cairo_t* cr)
{
    constexpr double Width = LogoWidth;

    // Four aces fanned behind the title.
    constexpr double CardScale = 0.62;
    const std::array<SuitKind, 4> suits = {SuitKind::Clubs, SuitKind::Diamonds, SuitKind::Hearts,
                                           SuitKind::Spades};
    for (int i = 0; i < 4; ++i)
    {
        cairo_save(cr);
        cairo_translate(cr, Width / 2, 300);
        // The fan is symmetric: the four angles are -0.39, -0.13, 0.13 and 0.39 radians around a
        // pivot at y = 300. Later cards cover earlier ones, so the spade lies on top.
        cairo_rotate(cr, (i - 1.5) * 0.26);
        // Centres the card on the pivot and puts its top edge 280 above it. This comes before the
        // scale, so the offsets are in logo units, which is why the card width is multiplied by
        // CardScale here.
        cairo_translate(cr, -ArtNames::CardWidth * CardScale / 2, -280);
        cairo_scale(cr, CardScale, CardScale);
        ArtShapes::SoftShadow(cr, 0, 0, ArtNames::CardWidth, ArtNames::CardHeight, ArtNames::CardRadius, 10,
                              0.35, 4);
        CardArt::DrawFace(cr, suits[static_cast<std::size_t>(i)], 7);
        cairo_restore(cr);
    }

    // The title: gold letters with a dark outline and a drop shadow.
    constexpr double TitleY = 240;
    constexpr double TitleSize = 118;
    cairo_save(cr);
    cairo_translate(cr, 0, 6);
    ArtText::PathCentered(cr, "BELOTE", Width / 2, TitleY, TitleSize);
    ArtShapes::SetColor(cr, Hex(0x000000, 0.45));
    // The shadow stroke reaches 7 units beyond the letters and the outline below only 5, so the
    // shadow stays visible around it as well as 6 units lower.
    cairo_set_line_width(cr, 14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    ArtText::PathCentered(cr, "BELOTE", Width / 2, TitleY, TitleSize);
    ArtShapes::SetColor(cr, Hex(0x3B2A0C));
    cairo_set_line_width(cr, 10);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline goes first and the gold covers its inner half. In the other order the stroke
    // would eat 5 units into the letters and make them thin.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, TitleY - 45, 0, TitleY + 45);
    AddStop(gold, 0, Hex(0xFFF3C4));
    // The two middle stops are only 9 units apart, which gives the quick change from light to dark
    // that looks like polished metal.
    AddStop(gold, 0.45, Palette::GoldLight);
    AddStop(gold, 0.55, Palette::Gold);
    AddStop(gold, 1, Palette::GoldDark);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
}

ArtPicture TableArt::SpeechBubble(double scale)
{
    constexpr double Width = 160;
    constexpr double Height = 116;
    constexpr double BodyHeight = 86;
    constexpr double Radius = 26;
    ArtCanvas canvas(Width, Height, scale);
    cairo_t* cr = canvas.Context();
    // One outline for the body and its tail, so that the border runs round both without a seam.
    const auto bubble = [&](double dy)
    {
        constexpr double Left = 3;
        constexpr double Top = 3;
        constexpr double Right = Width - 3;
        const double top = Top + dy;
        const double bottom = BodyHeight - 3 + dy;
        cairo_new_sub_path(cr);
        cairo_arc(cr, Left + Radius, top + Radius, Radius, Pi, 1.5 * Pi);
        cairo_arc(cr, Right - Radius, top + Radius, Radius, 1.5 * Pi, 2 * Pi);
        cairo_arc(cr, Right - Radius, bottom - Radius, Radius, 0, 0.5 * Pi);
        // The bottom edge runs from right to left, leaves the body at x = 62 for the tip at (18,
        // 111), and returns at x = 32. The tip of the shadow is at y = 114, still inside the
        // canvas.
        cairo_line_to(cr, 62, bottom);
        cairo_curve_to(cr, 52, bottom + 6, 38, Height - 10 + dy, 18, Height - 5 + dy);
        cairo_curve_to(cr, 28, Height - 14 + dy, 32, bottom + 8, 32, bottom);
        cairo_arc(cr, Left + Radius, bottom - Radius, Radius, 0.5 * Pi, Pi);
        cairo_close_path(cr);
    };
    bubble(3);
    ArtShapes::SetColor(cr, Hex(0x000000, 0.25));
    cairo_fill(cr);
    bubble(0);
    ArtShapes::SetVerticalGradient(cr, 0, Palette::White, Height, Palette::CardFace.Shade(-0.04));
    cairo_fill_preserve(cr);
    ArtShapes::SetColor(cr, Palette::CardBorder);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return {canvas.ToImage(),
            InterfaceArt::Border(64, Radius + 6, Radius + 6, Height - BodyHeight + Radius, scale), scale};
}

ArtPicture TableArt::DealerMarker(double scale)
{
    constexpr double Size = 64;
    constexpr double Centre = Size / 2;
    ArtCanvas canvas(Size, Size, scale);
    cairo_t* cr = canvas.Context();
    ArtShapes::Circle(cr, Centre, Centre + 2, 29);
    ArtShapes::SetColor(cr, Hex(0x000000, 0.35));
    cairo_fill(cr);
    ArtShapes::Circle(cr, Centre, Centre, 28);
    ArtShapes::SetVerticalGradient(cr, 4, Palette::GoldLight, Size - 4, Palette::GoldDark);
    cairo_fill(cr);
    // The notches on the rim of a casino chip.
    for (int i = 0; i < 8; ++i)
    {
        cairo_save(cr);
        cairo_translate(cr, Centre, Centre);
        // The rotation starts afresh from the saved state on each pass, so the notches are 45
        // degrees apart, with the first at the top. Each reaches from 20 to 27 units from the
        // centre, between the inner disc of 18.5 and the rim of 28. All eight gather in one path
        // for the fill after the loop.
        cairo_rotate(cr, i * Pi / 4);
        ArtShapes::RoundedRect(cr, -4, -27, 8, 7, 2);
        cairo_restore(cr);
    }
    ArtShapes::SetColor(cr, Palette::White.WithAlpha(0.9));
    cairo_fill(cr);
    ArtShapes::Circle(cr, Centre, Centre, 18.5);
    ArtShapes::SetColor(cr, Palette::CardFace);
    cairo_fill_preserve(cr);
    ArtShapes::SetColor(cr, Palette::GoldDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    ArtText::DrawCentered(cr, "D", Centre, Centre, 24, Palette::SuitBlack);
    return {canvas.ToImage(), {}, scale};
}

ArtPicture TableArt::SeatRing(double scale)
{
    constexpr double Size = 136;
    constexpr double Centre = Size / 2;
    ArtCanvas canvas(Size, Size, scale);
    cairo_t* cr = canvas.Context();
    ArtShapes::Circle(cr, Centre, Centre, 64);
    ArtShapes::SetColor(cr, Hex(0x000000, 0.45));
    // The dark ring is 8 wide and the gold one on the same circle 5, so 1.5 units of dark remain
    // on either side and set the gold off from the background. The outer edge at radius 68 just
    // touches the canvas border.
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    ArtShapes::Circle(cr, Centre, Centre, 64);
    ArtShapes::SetVerticalGradient(cr, 0, Palette::GoldLight, Size, Palette::GoldDark);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    return {canvas.ToImage(), {}, scale};
}

ArtPicture TableArt::SeatTurnGlow(double scale)
{
    constexpr double Size = 168;
    constexpr double Centre = Size / 2;
    ArtCanvas canvas(Size, Size, scale);
    cairo_t* cr = canvas.Context();
    // The gradient starts at radius 56 and ends at 84, the canvas edge. Its brightest stop, 0.3,
    // falls at 64.4, close to the radius of 64 used by SeatRing, so the glow is strongest along
    // the ring when both share a centre. The first and last stops are transparent, which keeps the
    // middle and the corners of the canvas empty.
    cairo_pattern_t* glow = cairo_pattern_create_radial(Centre, Centre, 56, Centre, Centre, Centre);
    AddStop(glow, 0, Palette::GoldLight.WithAlpha(0));
    AddStop(glow, 0.3, Palette::GoldLight.WithAlpha(0.9));
    AddStop(glow, 0.45, Palette::Gold.WithAlpha(0.6));
    AddStop(glow, 1, Palette::Gold.WithAlpha(0));
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    return {canvas.ToImage(), {}, scale};
}

ArtPicture TableArt::TableBadge(int gameIndex, double scale)
{
    // Must come before the lookup, as Metals is indexed without a check of its own. Its three
    // entries have to cover every index below TableBadgeCount.
    ArtNames::CheckIndex(gameIndex, ArtNames::TableBadgeCount, "table badge");
    // Bronze, silver and gold medals, with one, two or three stars.
    static constexpr std::array<ArtColor, 3> Metals = {Hex(0xC98A4B), Hex(0xC9D1D6), Palette::Gold};
    const ArtColor metal = Metals[static_cast<std::size_t>(gameIndex)];
    constexpr double Size = 120;
    constexpr double Centre = Size / 2;
    ArtCanvas canvas(Size, Size, scale);
    cairo_t* cr = canvas.Context();
    ArtShapes::Circle(cr, Centre, Centre + 3, 54);
    ArtShapes::SetColor(cr, Hex(0x000000, 0.3));
    cairo_fill(cr);
    ArtShapes::Circle(cr, Centre, Centre, 54);
    ArtShapes::SetVerticalGradient(cr, 6, metal.Shade(0.45), Size - 6, metal.Shade(-0.3));
    cairo_fill(cr);
    ArtShapes::Circle(cr, Centre, Centre, 44);
    // The gradient is turned round against the rim: dark at the top and light at the bottom, so
    // the ring between radius 44 and 40 looks sunken.
    ArtShapes::SetVerticalGradient(cr, 16, metal.Shade(-0.25), Size - 16, metal.Shade(0.2));
    cairo_fill(cr);
    ArtShapes::Circle(cr, Centre, Centre, 40);
    ArtShapes::SetVerticalGradient(cr, 20, Palette::FeltCentre.Shade(0.1), Size - 20, Palette::FeltEdge);
    cairo_fill(cr);
    const int stars = gameIndex + 1;
    for (int i = 0; i < stars; ++i)
    {
        // Centres the row on the medal: three stars stand at 36, 60 and 84, two at 48 and 72, one
        // at 60. Dividing by 2.0 matters, because whole-number division would turn the half step
        // of two stars into 0 and move them to 60 and 84.
        const double x = Centre + (i - (stars - 1) / 2.0) * 24;
        const double size = stars == 1 ? 26 : (stars == 2 ? 17 : 13);
        ArtShapes::StarPath(cr, x, Centre + 1, size, size * 0.45, 5);
    }
    ArtShapes::SetVerticalGradient(cr, Centre - 26, metal.Shade(0.6), Centre + 26, metal);
    cairo_fill(cr);
    return {canvas.ToImage(), {}, scale};
}

// The index holds two choices: its parity is the colour, even for a win and odd for a loss, and
// half of it is the piece, 0 for the centre plate, 1 for the fold and the rest for the tail. Index
// 3, for example, is the fold in the losing colour. The fold begins 6 units and the tail 10 units
// below the ribbon line, with darker shades, so they appear to lie behind the plate.
ArtPicture TableArt::BannerSprite(int index, double scale)
{
    ArtNames::CheckIndex(index, ArtNames::BannerSpriteCount, "banner sprite");
    const ArtColor color = index % 2 == 0 ? Palette::Win : Palette::Lose;
    const int piece = index / 2;
    // Wings and tails are drawn for the left side; the right side mirrors them.
    const double width = piece == 0 ? 240 : (piece == 1 ? 64 : 80);
    ArtCanvas canvas(width, BannerHeight, scale);
    cairo_t* cr = canvas.Context();
    if (piece == 0)
    {
        // The plate is 4 units taller than the ribbon at the top and bottom, so it stands out in
        // front of the other pieces.
        cairo_rectangle(cr, 0, RibbonTop - 4, width, RibbonBottom - RibbonTop + 8);
        ArtShapes::SetVerticalGradient(cr, RibbonTop, color.Shade(0.25), RibbonBottom, color.Shade(-0.2));
        cairo_fill(cr);
        for (const double y : {RibbonTop + 2.0, RibbonBottom - 2.0})
        {
            cairo_rectangle(cr, 0, y - 1.25, width, 2.5);
        }
        ArtShapes::SetColor(cr, Palette::Gold);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, RibbonTop + 5, width, 12);
        ArtShapes::SetVerticalGradient(cr, RibbonTop + 5, Hex(0xFFFFFF, 0.22), RibbonTop + 17,
                                       Hex(0xFFFFFF, 0));
        cairo_fill(cr);
        // Borders only at the left and right: the plate stretches in width, while its height is
        // fixed by the gold lines.
        return {canvas.ToImage(), InterfaceArt::Border(24, 0, 24, 0, scale), scale};
    }
    if (piece == 1)
    {
        // The fold behind the centre plate, a little lower and darker.
        cairo_rectangle(cr, 0, RibbonTop + 6, width, RibbonBottom - RibbonTop);
        ArtShapes::SetVerticalGradient(cr, RibbonTop + 6, color.Shade(-0.1), RibbonBottom + 6,
                                       color.Shade(-0.4));
        cairo_fill(cr);
        // A darker triangle, 14 wide and 8 high, in the lower right corner suggests the ribbon
        // turning back.
        cairo_move_to(cr, width, RibbonBottom + 6);
        cairo_line_to(cr, width - 14, RibbonBottom + 6);
        cairo_line_to(cr, width, RibbonBottom - 2);
        cairo_close_path(cr);
        ArtShapes::SetColor(cr, color.Shade(-0.6));
        cairo_fill(cr);
        return {canvas.ToImage(), {}, scale};
    }
    // The swallowtail end.
    cairo_move_to(cr, 0, RibbonTop + 10);
    cairo_line_to(cr, width, RibbonTop + 10);
    cairo_line_to(cr, width, RibbonBottom + 10);
    cairo_line_to(cr, 0, RibbonBottom + 10);
    // The notch of the swallowtail: its point lies 22 units in from the left edge, at half the
    // height of the piece, y = 58.
    cairo_line_to(cr, 22, (RibbonTop + RibbonBottom) / 2 + 10);
    cairo_close_path(cr);
    ArtShapes::SetVerticalGradient(cr, RibbonTop + 10, color.Shade(-0.2), RibbonBottom + 10,
                                   color.Shade(-0.5));
    cairo_fill(cr);
    return {canvas.ToImage(), {}, scale};
}

ArtPicture TableArt::BannerStar(double scale)
{
    constexpr double Size = 64;
    ArtCanvas canvas(Size, Size, scale);
    cairo_t* cr = canvas.Context();
    std::array<Point, 10> points;
    for (int i = 0; i < 10; ++i)
    {
        // Even points are the tips at radius 30 and odd ones the inner corners at 13. The angle
        // starts straight up and advances by 36 degrees.
        const double radius = i % 2 == 0 ? 30 : 13;
        const double angle = -Pi / 2 + i * Pi / 5;
        points[static_cast<std::size_t>(i)] = {Size / 2 + radius * std::cos(angle),
                                               Size / 2 + 2 + radius * std::sin(angle)};
    }
    ArtShapes::RoundedPolygon(cr, points, 3);
    ArtShapes::SetColor(cr, Palette::White);
    cairo_fill(cr);
    return {canvas.ToImage(), {}, scale};
}

} // namespace Platform::Art
