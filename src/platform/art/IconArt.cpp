/*
 * Draws interface icons as white shapes on a transparent square measured in design units. Icon
 * checks the kind, makes a canvas, sets the colour, line width, caps and joins once, and hands the
 * context to DrawIcon, which picks the glyph and calls the helpers for shared or longer shapes.
 * The helpers set no colour of their own, so they depend on that setup having run first. A case
 * may change the line width without putting it back, because each call to Icon starts on a new
 * canvas. Later strokes lie over earlier ones, so the order inside a glyph matters.
 */
#include "platform/art/IconArt.h"

#include "platform/art/ArtCanvas.h"
#include "platform/art/ArtShapes.h"

#include <cmath>
#include <numbers>

namespace Platform::Art
{

namespace
{

constexpr double Pi = std::numbers::pi;
constexpr double Stroke = 6;

// Only adds a separate segment to the current path and draws nothing; callers can collect several
// segments and paint them with one cairo_stroke.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

void DrawNote(cairo_t* cr)
{
    // Two beamed eighth notes.
    cairo_save(cr);
    // Each head is a unit circle stretched to 8.5 by 6.5 and tilted. The path outlives
    // cairo_restore, so both heads gather in one path and are filled together.
    cairo_translate(cr, 19, 46);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 8.5, 6.5);
    ArtShapes::Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 43, 41);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 8.5, 6.5);
    ArtShapes::Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_fill(cr);
    // The stems stand on the right side of the heads: a 6-unit stroke at x = 24.5 covers 21.5 to
    // 27.5, and the left head ends at about 27.3.
    cairo_move_to(cr, 24.5, 45);
    cairo_line_to(cr, 24.5, 15);
    cairo_line_to(cr, 48.5, 10);
    cairo_line_to(cr, 48.5, 40);
    cairo_stroke(cr);
    // The second beam lies 6 units below the first, as much as the stroke is wide, so the two
    // merge into one beam about 12 units thick.
    Line(cr, 24.5, 21, 48.5, 16);
    cairo_stroke(cr);
}

void DrawSpeaker(cairo_t* cr)
{
    cairo_move_to(cr, 8, 24);
    cairo_line_to(cr, 18, 24);
    cairo_line_to(cr, 31, 12);
    cairo_line_to(cr, 31, 52);
    cairo_line_to(cr, 18, 40);
    cairo_line_to(cr, 8, 40);
    cairo_close_path(cr);
    // The path is kept after the fill and stroked as well, which rounds the corners and grows the
    // body by 3 units on each side, to x = 5..34. The sound waves and the cross start to the right
    // of that.
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void DrawSlash(cairo_t* cr)
{
    // A slash with a gap cut around it so that it reads on top of the glyph.
    cairo_save(cr);
    // CLEAR erases to transparency whatever the source colour is, so the glyph has to be drawn
    // before this call. The cut is 12 wide and the slash 6, which leaves a gap of 3 units on each
    // side. The restore brings back the normal operator and width for the visible stroke.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_line_width(cr, Stroke + 6);
    Line(cr, 10, 8, 54, 56);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The first stroke consumed the path, so the same segment is built again.
    Line(cr, 10, 8, 54, 56);
    cairo_stroke(cr);
}

// Builds the rim as one outline, tooth by tooth, then cuts the axle hole. Each tooth owns 45
// degrees: a piece of the inner circle, a slanted flank, the tip on the outer circle, the other
// flank, and the inner circle again.
void DrawGear(cairo_t* cr)
{
    constexpr int Teeth = 8;
    constexpr double Outer = 27;
    constexpr double Inner = 20;
    cairo_new_sub_path(cr);
    for (int i = 0; i < Teeth; ++i)
    {
        const double a = i * 2 * Pi / Teeth;
        // Half of a tooth's sector, 22.5 degrees. The tip covers 0.35 of it (about 7.9 degrees) to
        // each side and the base 0.55 (about 12.4), so the teeth taper outwards. A tooth ends at a
        // + half, exactly where the next begins, so the outline has no break.
        const double half = Pi / Teeth;
        cairo_arc(cr, 32, 32, Inner, a - half, a - half * 0.55);
        cairo_line_to(cr, 32 + Outer * std::cos(a - half * 0.35), 32 + Outer * std::sin(a - half * 0.35));
        cairo_arc(cr, 32, 32, Outer, a - half * 0.35, a + half * 0.35);
        cairo_line_to(cr, 32 + Inner * std::cos(a + half * 0.55), 32 + Inner * std::sin(a + half * 0.55));
        cairo_arc(cr, 32, 32, Inner, a + half * 0.55, a + half);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hole runs against the direction of the rim, so under cairo's nonzero winding rule the
    // two cancel and the middle stays empty. With cairo_arc here the hole would be filled.
    cairo_arc_negative(cr, 32, 32, 8, 2 * Pi, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void DrawPerson(cairo_t* cr)
{
    ArtShapes::Circle(cr, 32, 21, 11);
    cairo_fill(cr);
    cairo_move_to(cr, 10, 56);
    cairo_curve_to(cr, 10, 40, 20, 35, 32, 35);
    cairo_curve_to(cr, 44, 35, 54, 40, 54, 56);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Leaves the outline of a 22 by 32 card, centred on (cx, cy) and turned by angle in radians, as
// the current path. It doesn't paint, so the caller can clear the inside before stroking the edge.
void DrawCardOutline(cairo_t* cr, double cx, double cy, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    ArtShapes::RoundedRect(cr, -11, -16, 22, 32, 4);
    cairo_restore(cr);
}

void DrawIcon(cairo_t* cr, ArtNames::IconKind kind)
{
    using ArtNames::IconKind;
    // There is no default case: a kind without a case here would give an empty picture.
    switch (kind)
    {
    case IconKind::MusicOn:
        DrawNote(cr);
        break;
    case IconKind::MusicOff:
        DrawNote(cr);
        DrawSlash(cr);
        break;
    case IconKind::SoundOn:
        DrawSpeaker(cr);
        // Angles grow clockwise because y points down, so -45 to 45 degrees opens to the right.
        // The inner wave covers x = 40..46 and the outer 51..57, clear of the body's edge at 34.
        cairo_arc(cr, 31, 32, 12, -Pi / 4, Pi / 4);
        cairo_stroke(cr);
        cairo_arc(cr, 31, 32, 23, -Pi / 4, Pi / 4);
        cairo_stroke(cr);
        break;
    case IconKind::SoundOff:
        DrawSpeaker(cr);
        Line(cr, 41, 24, 55, 40);
        Line(cr, 55, 24, 41, 40);
        cairo_stroke(cr);
        break;
    case IconKind::Settings:
        DrawGear(cr);
        break;
    case IconKind::Leave:
        // A door frame with an arrow going out of it.
        cairo_move_to(cr, 30, 10);
        cairo_line_to(cr, 12, 10);
        cairo_line_to(cr, 12, 54);
        cairo_line_to(cr, 30, 54);
        cairo_stroke(cr);
        Line(cr, 24, 32, 54, 32);
        cairo_move_to(cr, 43, 21);
        cairo_line_to(cr, 54, 32);
        cairo_line_to(cr, 43, 43);
        cairo_stroke(cr);
        break;
    case IconKind::Help:
        ArtShapes::Circle(cr, 32, 32, 26);
        cairo_stroke(cr);
        // The hook runs from just above the left side, over the top, to 54 degrees below the right
        // side, about (37, 32). The curve then bends it into the stem at (32, 39). Its first
        // control point repeats the angle Pi * 2.3, so both have to change together.
        cairo_arc(cr, 32, 25, 8.5, Pi * 1.05, Pi * 2.3);
        cairo_curve_to(cr, 32 + 8.5 * std::cos(Pi * 2.3) - 4, 35, 32, 35, 32, 39);
        cairo_stroke(cr);
        ArtShapes::Circle(cr, 32, 48, 3.6);
        cairo_fill(cr);
        break;
    case IconKind::Profile:
        DrawPerson(cr);
        break;
    case IconKind::Edit:
        cairo_save(cr);
        cairo_translate(cr, 32, 32);
        // The pencil is drawn upright with its tip down and turned by 45 degrees, which puts the
        // tip near (14, 50), at the lower left. The 4 units left between body and tip show as a
        // gap.
        cairo_rotate(cr, Pi / 4);
        ArtShapes::RoundedRect(cr, -7, -26, 14, 36, 2);
        cairo_fill(cr);
        cairo_move_to(cr, -7, 14);
        cairo_line_to(cr, 7, 14);
        cairo_line_to(cr, 0, 26);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_restore(cr);
        // Drawn after the restore, so that the writing line stays level.
        Line(cr, 8, 57, 30, 57);
        cairo_stroke(cr);
        break;
    case IconKind::Info:
        ArtShapes::Circle(cr, 32, 32, 26);
        cairo_stroke(cr);
        ArtShapes::Circle(cr, 32, 19, 3.8);
        cairo_fill(cr);
        Line(cr, 32, 29, 32, 46);
        cairo_stroke(cr);
        break;
    case IconKind::Close:
        Line(cr, 14, 14, 50, 50);
        Line(cr, 50, 14, 14, 50);
        cairo_stroke(cr);
        break;
    case IconKind::ArrowLeft:
        cairo_move_to(cr, 40, 12);
        cairo_line_to(cr, 20, 32);
        cairo_line_to(cr, 40, 52);
        cairo_stroke(cr);
        break;
    case IconKind::ArrowRight:
        cairo_move_to(cr, 24, 12);
        cairo_line_to(cr, 44, 32);
        cairo_line_to(cr, 24, 52);
        cairo_stroke(cr);
        break;
    case IconKind::Declarations:
        // Three cards fanned out.
        cairo_set_line_width(cr, 4.5);
        DrawCardOutline(cr, 20, 34, -0.35);
        cairo_stroke(cr);
        DrawCardOutline(cr, 44, 34, 0.35);
        cairo_stroke(cr);
        DrawCardOutline(cr, 32, 30, 0);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        // The front card is emptied first, so that the two behind don't show through it; the
        // preserved path then gives its edge. The heart comes last, or it would be erased too.
        cairo_fill_preserve(cr);
        cairo_restore(cr);
        cairo_stroke(cr);
        ArtShapes::SuitPath(cr, SuitKind::Hearts, 32, 30, 12);
        cairo_fill(cr);
        break;
    case IconKind::Trophy:
        cairo_move_to(cr, 18, 10);
        cairo_line_to(cr, 46, 10);
        cairo_line_to(cr, 46, 24);
        cairo_curve_to(cr, 46, 34, 40, 40, 32, 40);
        cairo_curve_to(cr, 24, 40, 18, 34, 18, 24);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_arc(cr, 18, 21, 8, Pi / 2, Pi * 1.5);
        cairo_stroke(cr);
        cairo_arc(cr, 46, 21, 8, -Pi / 2, Pi / 2);
        cairo_stroke(cr);
        Line(cr, 32, 40, 32, 50);
        cairo_stroke(cr);
        ArtShapes::RoundedRect(cr, 18, 49, 28, 8, 2);
        cairo_fill(cr);
        break;
    case IconKind::LastTrick:
        // Two cards and a turning arrow: the trick that was just taken.
        cairo_set_line_width(cr, 4.5);
        DrawCardOutline(cr, 24, 28, -0.2);
        cairo_stroke(cr);
        DrawCardOutline(cr, 36, 26, 0.2);
        cairo_save(cr);
        // As with the fan, the upper card wipes out what lies under it before its own edge is
        // stroked.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill_preserve(cr);
        cairo_restore(cr);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 5);
        cairo_arc(cr, 32, 40, 16, Pi * 0.2, Pi * 0.85);
        cairo_stroke(cr);
        cairo_move_to(cr, 12, 44);
        cairo_line_to(cr, 20.5, 50.5);
        cairo_line_to(cr, 24, 41);
        cairo_stroke(cr);
        break;
    case IconKind::Rules:
        // An open book.
        cairo_move_to(cr, 32, 16);
        cairo_curve_to(cr, 24, 10, 14, 10, 6, 13);
        cairo_line_to(cr, 6, 52);
        cairo_curve_to(cr, 14, 49, 24, 49, 32, 55);
        cairo_curve_to(cr, 40, 49, 50, 49, 58, 52);
        cairo_line_to(cr, 58, 13);
        cairo_curve_to(cr, 50, 10, 40, 10, 32, 16);
        cairo_close_path(cr);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        Line(cr, 32, 17, 32, 53);
        cairo_stroke(cr);
        break;
    case IconKind::Language:
        ArtShapes::Circle(cr, 32, 32, 25);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 4);
        cairo_save(cr);
        cairo_translate(cr, 32, 32);
        cairo_scale(cr, 10, 25);
        ArtShapes::Circle(cr, 0, 0, 1);
        // The meridian is a circle squeezed to 10 by 25. The scale is undone before the stroke,
        // otherwise the pen would be squeezed too and the line would vary in thickness.
        cairo_restore(cr);
        cairo_stroke(cr);
        Line(cr, 7, 32, 57, 32);
        // The upper and lower parallels are 12 units from the centre, where the circle of radius
        // 25 is about 21.9 wide to each side. Ends at 11 and 53 with round caps therefore run into
        // the ring.
        Line(cr, 11, 20, 53, 20);
        Line(cr, 11, 44, 53, 44);
        cairo_stroke(cr);
        break;
    case IconKind::Check:
        cairo_move_to(cr, 12, 34);
        cairo_line_to(cr, 26, 48);
        cairo_line_to(cr, 53, 17);
        cairo_stroke(cr);
        break;
    case IconKind::Exit:
        // The power sign.
        cairo_arc(cr, 32, 34, 21, -Pi * 0.32, Pi * 1.32);
        cairo_stroke(cr);
        Line(cr, 32, 8, 32, 32);
        cairo_stroke(cr);
        break;
    }
}

} // namespace

ArtPicture IconArt::Icon(ArtNames::IconKind kind, double scale)
{
    // Checked before the canvas is made, as DrawIcon itself has no answer to an unknown kind.
    ArtNames::CheckIndex(static_cast<int>(kind), ArtNames::IconCount, "icon");
    constexpr double Size = ArtNames::IconSize;
    ArtCanvas canvas(Size, Size, scale);
    cairo_t* cr = canvas.Context();
    ArtShapes::SetColor(cr, Palette::White);
    cairo_set_line_width(cr, Stroke);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    DrawIcon(cr, kind);
    // The empty border marks a picture without nine-slice edges.
    return {canvas.ToImage(), {}, scale};
}

} // namespace Platform::Art
