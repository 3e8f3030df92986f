/*
 * Draws round character portraits from a fixed table of looks. Avatar picks a look by index,
 * paints the badge, then has the Draw functions build the character from back to front in a
 * separate layer, which it fills through the disc. Those functions share one cairo context and
 * place their shapes around HeadX and HeadY in logical units. Each paints what it adds to the
 * path, so the next starts with an empty one, but line caps, joins and widths carry over between
 * them.
 */
#include "platform/art/AvatarArt.h"

#include "platform/art/ArtCanvas.h"
#include "platform/art/ArtNames.h"
#include "platform/art/ArtShapes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace Platform::Art
{

namespace
{

constexpr double Pi = std::numbers::pi;
// The horizontal layout follows this size, but the head's height, the shoulder curves and the
// pivot in Avatar are literal numbers, so a new size needs those adjusted too.
constexpr double Size = ArtNames::AvatarSize;
constexpr double Centre = Size / 2;
constexpr double HeadX = Centre;
// With the vertical radius of 49 the head runs from y = 63 to the chin at y = 161.
constexpr double HeadY = 112;
constexpr double HeadRx = 43;
constexpr double HeadRy = 49;

// A style may have a part behind the head, a part in front, or both, so a new one has to be
// considered in DrawHairBehind and DrawHairFront. Short, Bald and Spiky have only a front part.
enum class Hair
{
    Short,
    Long,
    Bun,
    Curly,
    Bald,
    Spiky,
    Ponytail,
    Bob,
};

// Headwear is painted last, over the hair, and doesn't change the hair's shape.
enum class Hat
{
    None,
    Cap,
    Beanie,
    Beret,
    Headphones,
    Headband,
};

enum class Eyewear
{
    None,
    Glasses,
    Sunglasses,
};

// Beard includes the moustache, which DrawFacialHair adds by falling through.
enum class FacialHair
{
    None,
    Beard,
    Moustache,
    Stubble,
};

// Looks fills this by position, so the order of the fields matters. With Hat::None the hat colour
// isn't read, and its entry is left as empty braces.
struct AvatarLook
{
    ArtColor Background;
    ArtColor Skin;
    ArtColor HairColor;
    Hair HairStyle;
    Hat Headwear;
    ArtColor HatColor;
    Eyewear Eyes;
    FacialHair Face;
    ArtColor Shirt;
    bool Earrings = false;
    // As the last field it can be left out, but a look with freckles and no earrings has to write
    // false for Earrings first.
    bool Freckles = false;
};

constexpr ArtColor SkinLight = Hex(0xF6D2B3);
constexpr ArtColor SkinFair = Hex(0xEFC09A);
constexpr ArtColor SkinMedium = Hex(0xD39A6A);
constexpr ArtColor SkinTan = Hex(0xB27647);
constexpr ArtColor SkinDark = Hex(0x7E4F2E);

// The position in the table is the avatar's index, so reordering entries changes which face an
// index shows. A list shorter than AvatarCount would still compile and leave the remaining looks
// value-initialised. The table is built on the first call and then shared by reference.
const std::array<AvatarLook, ArtNames::AvatarCount>& Looks()
{
    static const std::array<AvatarLook, ArtNames::AvatarCount> looks = {{
        {Hex(0xE4573D),
         SkinFair,
         Hex(0x5A3A22),
         Hair::Short,
         Hat::None,
         {},
         Eyewear::None,
         FacialHair::Stubble,
         Hex(0x2F4858)},
        {Hex(0x3A7BD5),
         SkinLight,
         Hex(0xE8C15A),
         Hair::Long,
         Hat::None,
         {},
         Eyewear::None,
         FacialHair::None,
         Hex(0xF2F2F2),
         true},
        {Hex(0x8E5BD0),
         SkinDark,
         Hex(0x1E1A18),
         Hair::Curly,
         Hat::None,
         {},
         Eyewear::Glasses,
         FacialHair::None,
         Hex(0xF4B63F)},
        {Hex(0x1FA59A),
         SkinFair,
         Hex(0xD8D8D8),
         Hair::Bald,
         Hat::None,
         {},
         Eyewear::Glasses,
         FacialHair::Beard,
         Hex(0x7A4E2D)},
        {Hex(0xF0A830),
         SkinLight,
         Hex(0xB8452B),
         Hair::Bun,
         Hat::None,
         {},
         Eyewear::None,
         FacialHair::None,
         Hex(0x2E9E5B),
         false,
         true},
        {Hex(0xE26D9E), SkinMedium, Hex(0x22201F), Hair::Bob, Hat::Headphones, Hex(0x2D2D34), Eyewear::None,
         FacialHair::None, Hex(0x3A7BD5)},
        {Hex(0x4CAF50), SkinLight, Hex(0x7B5230), Hair::Short, Hat::Cap, Hex(0xD94B3D), Eyewear::None,
         FacialHair::None, Hex(0xF5F3EE)},
        {Hex(0x2C3E7A), SkinDark, Hex(0x151312), Hair::Short, Hat::Beanie, Hex(0xE7B549), Eyewear::None,
         FacialHair::Beard, Hex(0xC8102E)},
        {Hex(0xC0793C),
         SkinFair,
         Hex(0x6B4226),
         Hair::Ponytail,
         Hat::None,
         {},
         Eyewear::Sunglasses,
         FacialHair::None,
         Hex(0x1FA59A)},
        {Hex(0x2BB3D9), SkinMedium, Hex(0x2B211B), Hair::Short, Hat::Beret, Hex(0x24242A), Eyewear::None,
         FacialHair::Moustache, Hex(0xF5F3EE)},
        {Hex(0x9CBF3B),
         SkinLight,
         Hex(0xC4582A),
         Hair::Curly,
         Hat::None,
         {},
         Eyewear::None,
         FacialHair::None,
         Hex(0x8E5BD0),
         false,
         true},
        {Hex(0xB0459B), SkinTan, Hex(0x1A1614), Hair::Long, Hat::Headband, Hex(0xF0A830), Eyewear::None,
         FacialHair::None, Hex(0x2C3E7A), true},
        {Hex(0x607D8B),
         SkinFair,
         Hex(0x8A5A34),
         Hair::Spiky,
         Hat::None,
         {},
         Eyewear::Sunglasses,
         FacialHair::Beard,
         Hex(0xE4573D)},
        {Hex(0x5B6EE1),
         SkinMedium,
         Hex(0x3A2A20),
         Hair::Short,
         Hat::None,
         {},
         Eyewear::None,
         FacialHair::None,
         Hex(0xE7B549)},
    }};
    return looks;
}

// Fills everything gathered in the path at once and clears it. Shapes that share a colour can
// therefore be added first and filled together, and a translucent colour doesn't darken where they
// overlap.
void Fill(cairo_t* cr, ArtColor color)
{
    ArtShapes::SetColor(cr, color);
    cairo_fill(cr);
}

// Adds a unit circle under a stretched matrix. Restoring the matrix doesn't move points already in
// the path, and it keeps later line widths even. Neither radius may be zero.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Runs before the body and head, which then cover the inner parts of these shapes.
void DrawHairBehind(cairo_t* cr, const AvatarLook& look)
{
    switch (look.HairStyle)
    {
    case Hair::Long:
        // Reaches from y = 60 to y = 210, well below the chin, while the bob below stops at y =
        // 164, about level with it.
        ArtShapes::RoundedRect(cr, HeadX - 56, HeadY - 52, 112, 150, 50);
        Fill(cr, look.HairColor);
        break;
    case Hair::Bob:
        ArtShapes::RoundedRect(cr, HeadX - 54, HeadY - 54, 108, 106, 46);
        Fill(cr, look.HairColor);
        break;
    case Hair::Bun:
        // The bun spans y = 32 to 76 and the head starts at 63, so its lower part disappears
        // behind the head.
        ArtShapes::Circle(cr, HeadX, HeadY - 58, 22);
        Fill(cr, look.HairColor);
        break;
    case Hair::Ponytail:
        cairo_move_to(cr, HeadX + 30, HeadY - 40);
        cairo_curve_to(cr, HeadX + 80, HeadY - 30, HeadX + 78, HeadY + 40, HeadX + 58, HeadY + 70);
        cairo_curve_to(cr, HeadX + 60, HeadY + 30, HeadX + 52, HeadY - 6, HeadX + 30, HeadY - 14);
        cairo_close_path(cr);
        Fill(cr, look.HairColor);
        break;
    case Hair::Curly:
        for (int i = 0; i < 11; ++i)
        {
            // Angles from Pi to 2 * Pi cover the upper half, since y grows downwards. The eleven
            // curls sit 18 degrees apart, with the sixth at the top.
            const double angle = Pi + i * Pi / 10;
            ArtShapes::Circle(cr, HeadX + std::cos(angle) * 46, HeadY - 6 + std::sin(angle) * 50, 17);
        }
        Fill(cr, look.HairColor);
        break;
    // The styles without a part behind the head end up here.
    default:
        break;
    }
}

void DrawBody(cairo_t* cr, const AvatarLook& look)
{
    // Neck, then the shoulders with a collar.
    ArtShapes::RoundedRect(cr, HeadX - 17, HeadY + 30, 34, 44, 8);
    // The darker skin tone sets the neck apart from the face. Its upper end is hidden by the head
    // and its lower end by the shirt, which are both drawn later.
    Fill(cr, look.Skin.Shade(-0.14));
    // The shoulders start and end 20 units from the canvas sides at the bottom edge, and their
    // curves mirror each other around HeadX.
    cairo_move_to(cr, 20, Size);
    cairo_curve_to(cr, 22, 196, 52, 176, HeadX - 22, 170);
    cairo_curve_to(cr, HeadX - 10, 184, HeadX + 10, 184, HeadX + 22, 170);
    cairo_curve_to(cr, Size - 52, 176, Size - 22, 196, Size - 20, Size);
    cairo_close_path(cr);
    ArtShapes::SetVerticalGradient(cr, 168, look.Shirt.Shade(0.1), Size, look.Shirt.Shade(-0.15));
    cairo_fill(cr);
    // Traces the neckline again between the same end points, slightly deeper, so that the stroke
    // covers the seam between skin and shirt.
    cairo_move_to(cr, HeadX - 22, 170);
    cairo_curve_to(cr, HeadX - 10, 186, HeadX + 10, 186, HeadX + 22, 170);
    ArtShapes::SetColor(cr, look.Shirt.Shade(-0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The ears come first so that the head covers their inner halves; they stand out about 8 units on
// each side.
void DrawHead(cairo_t* cr, const AvatarLook& look)
{
    for (const double side : {-1.0, 1.0})
    {
        Ellipse(cr, HeadX + side * (HeadRx - 1), HeadY + 6, 9, 12);
        Fill(cr, look.Skin.Shade(-0.06));
    }
    Ellipse(cr, HeadX, HeadY, HeadRx, HeadRy);
    // The light starts up and to the left of the middle. The outer circle's radius of 55 exceeds
    // the head's 49, so the darkest tone isn't quite reached inside the face.
    cairo_pattern_t* shade = cairo_pattern_create_radial(HeadX - 12, HeadY - 18, 6, HeadX, HeadY, HeadRy + 6);
    const ArtColor light = look.Skin.Shade(0.12);
    const ArtColor dark = look.Skin.Shade(-0.1);
    cairo_pattern_add_color_stop_rgb(shade, 0, light.R, light.G, light.B);
    cairo_pattern_add_color_stop_rgb(shade, 1, dark.R, dark.G, dark.B);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    if (look.Earrings)
    {
        for (const double side : {-1.0, 1.0})
        {
            // The earring's top at HeadY + 17.5 just touches the ear's lower end at HeadY + 18.
            ArtShapes::Circle(cr, HeadX + side * (HeadRx - 1), HeadY + 22, 4.5);
        }
        Fill(cr, Palette::Gold);
    }
}

// Runs after DrawFacialHair so that the mouth, nose and cheeks lie on top of a beard.
void DrawFeatures(cairo_t* cr, const AvatarLook& look)
{
    const ArtColor ink = Hex(0x2A1D16);
    // Sunglasses get filled lenses that hide the eyes, so these are skipped; plain glasses have
    // translucent lenses and need them.
    if (look.Eyes != Eyewear::Sunglasses)
    {
        for (const double side : {-1.0, 1.0})
        {
            Ellipse(cr, HeadX + side * 16, HeadY + 2, 5.2, 6.4);
            Fill(cr, ink);
            // The highlight is shifted to the right in both eyes instead of being mirrored, as if
            // one light shone on both.
            ArtShapes::Circle(cr, HeadX + side * 16 + 1.8, HeadY - 0.5, 1.8);
            Fill(cr, Palette::White);
        }
    }
    // Eyebrows in the hair colour (a dark brown for the bald).
    const ArtColor brow =
        look.HairStyle == Hair::Bald ? look.HairColor.Shade(-0.3) : look.HairColor.Shade(-0.1);
    // The round cap stays set for the later strokes, including those of the glasses and hats,
    // until Avatar restores the context.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4);
    ArtShapes::SetColor(cr, brow);
    // Both brows go into one path and are stroked together. The control points at HeadY - 16 lift
    // each arch to HeadY - 15 in the middle.
    for (const double side : {-1.0, 1.0})
    {
        cairo_move_to(cr, HeadX + side * 9, HeadY - 12);
        cairo_curve_to(cr, HeadX + side * 14, HeadY - 16, HeadX + side * 20, HeadY - 16, HeadX + side * 25,
                       HeadY - 12);
    }
    cairo_stroke(cr);
    // Nose, cheeks and a smile.
    cairo_move_to(cr, HeadX - 3, HeadY + 16);
    cairo_curve_to(cr, HeadX - 1, HeadY + 19, HeadX + 2, HeadY + 19, HeadX + 4, HeadY + 16);
    ArtShapes::SetColor(cr, look.Skin.Shade(-0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (const double side : {-1.0, 1.0})
    {
        Ellipse(cr, HeadX + side * 26, HeadY + 20, 8, 5);
    }
    // The low alpha lets each skin tone show through, so one blush colour serves all the looks.
    Fill(cr, Hex(0xF07C7C, 0.35));
    if (look.Freckles)
    {
        for (const double side : {-1.0, 1.0})
        {
            for (int i = 0; i < 3; ++i)
            {
                // Each cheek gets three dots at 20, 25 and 30 units from the middle, with the
                // second one 3 units lower so they don't form a straight row.
                ArtShapes::Circle(cr, HeadX + side * (20 + i * 5), HeadY + 14 + (i % 2) * 3, 1.4);
            }
        }
        Fill(cr, look.HairColor.Shade(-0.2).WithAlpha(0.7));
    }
    cairo_move_to(cr, HeadX - 13, HeadY + 27);
    cairo_curve_to(cr, HeadX - 6, HeadY + 36, HeadX + 6, HeadY + 36, HeadX + 13, HeadY + 27);
    cairo_close_path(cr);
    ArtShapes::SetColor(cr, Hex(0x8C2F2F));
    // Keeps the path so that the same outline can be stroked in the same colour, which thickens
    // the mouth and rounds its corners.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The teeth are a strip 3 units high that narrows downwards. It ends at HeadY + 31, above the
    // mouth's lowest point at about HeadY + 33.75.
    cairo_move_to(cr, HeadX - 10, HeadY + 28);
    cairo_line_to(cr, HeadX + 10, HeadY + 28);
    cairo_line_to(cr, HeadX + 8, HeadY + 31);
    cairo_line_to(cr, HeadX - 8, HeadY + 31);
    cairo_close_path(cr);
    Fill(cr, Palette::White);
}

void DrawFacialHair(cairo_t* cr, const AvatarLook& look)
{
    switch (look.Face)
    {
    case FacialHair::Beard:
        // The outer edge runs from beside one ear to the other and passes 13 units below the chin.
        // The way back dips to about HeadY + 35.75 in the middle, which leaves an opening around
        // the mouth.
        cairo_move_to(cr, HeadX - HeadRx + 1, HeadY + 2);
        cairo_curve_to(cr, HeadX - HeadRx, HeadY + 50, HeadX - 18, HeadY + 62, HeadX, HeadY + 62);
        cairo_curve_to(cr, HeadX + 18, HeadY + 62, HeadX + HeadRx, HeadY + 50, HeadX + HeadRx - 1, HeadY + 2);
        cairo_curve_to(cr, HeadX + 34, HeadY + 22, HeadX + 22, HeadY + 22, HeadX + 14, HeadY + 23);
        cairo_curve_to(cr, HeadX + 10, HeadY + 40, HeadX - 10, HeadY + 40, HeadX - 14, HeadY + 23);
        cairo_curve_to(cr, HeadX - 22, HeadY + 22, HeadX - 34, HeadY + 22, HeadX - HeadRx + 1, HeadY + 2);
        cairo_close_path(cr);
        Fill(cr, look.HairColor);
        // A beard gets the moustache as well; the darker shade used there keeps it visible against
        // the beard.
        [[fallthrough]];
    case FacialHair::Moustache:
        cairo_move_to(cr, HeadX, HeadY + 21);
        cairo_curve_to(cr, HeadX - 8, HeadY + 18, HeadX - 20, HeadY + 20, HeadX - 22, HeadY + 28);
        cairo_curve_to(cr, HeadX - 14, HeadY + 26, HeadX - 6, HeadY + 27, HeadX, HeadY + 25);
        cairo_curve_to(cr, HeadX + 6, HeadY + 27, HeadX + 14, HeadY + 26, HeadX + 22, HeadY + 28);
        cairo_curve_to(cr, HeadX + 20, HeadY + 20, HeadX + 8, HeadY + 18, HeadX, HeadY + 21);
        cairo_close_path(cr);
        Fill(cr, look.HairColor.Shade(-0.15));
        break;
    case FacialHair::Stubble:
        // A crescent between two curves with the same end points. At a quarter of full opacity the
        // hair colour only tints the skin, and the chin's lowest part stays bare.
        cairo_move_to(cr, HeadX - HeadRx + 4, HeadY + 14);
        cairo_curve_to(cr, HeadX - 36, HeadY + 52, HeadX + 36, HeadY + 52, HeadX + HeadRx - 4, HeadY + 14);
        cairo_curve_to(cr, HeadX + 20, HeadY + 40, HeadX - 20, HeadY + 40, HeadX - HeadRx + 4, HeadY + 14);
        cairo_close_path(cr);
        Fill(cr, look.HairColor.WithAlpha(0.25));
        break;
    case FacialHair::None:
        break;
    }
}

// Runs after the face is finished, so the fringe can lie over the forehead and brows. Each style
// has its own case or shares one; what sets Bun and Ponytail apart from Short is drawn in
// DrawHairBehind.
void DrawHairFront(cairo_t* cr, const AvatarLook& look)
{
    const double top = HeadY - HeadRy;
    switch (look.HairStyle)
    {
    case Hair::Short:
    case Hair::Bun:
    case Hair::Ponytail:
        cairo_move_to(cr, HeadX - HeadRx - 2, HeadY + 4);
        cairo_curve_to(cr, HeadX - HeadRx - 6, top - 8, HeadX + HeadRx + 6, top - 8, HeadX + HeadRx + 2,
                       HeadY + 4);
        // The return path along the forehead is deliberately uneven, so the fringe looks parted
        // rather than like a helmet.
        cairo_curve_to(cr, HeadX + HeadRx - 6, HeadY - 18, HeadX + 20, HeadY - 26, HeadX + 8, HeadY - 24);
        cairo_curve_to(cr, HeadX - 8, HeadY - 36, HeadX - 30, HeadY - 26, HeadX - HeadRx + 4, HeadY - 10);
        cairo_close_path(cr);
        Fill(cr, look.HairColor);
        break;
    case Hair::Long:
    case Hair::Bob:
        // The sides end at HeadY + 20, lower than those of the short styles, to meet the hair
        // already drawn behind the head.
        cairo_move_to(cr, HeadX - HeadRx - 4, HeadY + 20);
        cairo_curve_to(cr, HeadX - HeadRx - 8, top - 10, HeadX + HeadRx + 8, top - 10, HeadX + HeadRx + 4,
                       HeadY + 20);
        cairo_curve_to(cr, HeadX + HeadRx - 6, HeadY - 10, HeadX + 22, HeadY - 24, HeadX - 4, HeadY - 30);
        cairo_curve_to(cr, HeadX - 20, HeadY - 20, HeadX - HeadRx + 4, HeadY - 10, HeadX - HeadRx - 4,
                       HeadY + 20);
        cairo_close_path(cr);
        Fill(cr, look.HairColor);
        break;
    case Hair::Curly:
        for (int i = 0; i < 7; ++i)
        {
            // Seven curls are spread from 1.08 to 1.92 Pi, a little short of a half circle. They
            // are smaller and closer in than those behind the head, so the two rows together look
            // like one mass of curls.
            const double angle = Pi * 1.08 + i * Pi * 0.84 / 6;
            ArtShapes::Circle(cr, HeadX + std::cos(angle) * 36, HeadY - 8 + std::sin(angle) * 42, 14);
        }
        Fill(cr, look.HairColor);
        break;
    case Hair::Bald:
        for (const double side : {-1.0, 1.0})
        {
            // Only two patches beside the temples are drawn; the crown stays bare.
            Ellipse(cr, HeadX + side * (HeadRx - 4), HeadY - 6, 8, 18);
        }
        Fill(cr, look.HairColor);
        break;
    case Hair::Spiky:
        cairo_move_to(cr, HeadX - HeadRx - 2, HeadY);
        for (int i = 0; i <= 8; ++i)
        {
            // Nine points, 10.75 units apart, alternate between tips and valleys. The sine raises
            // the middle: the tip at i = 4 stands 70 units above HeadY, while those at both ends
            // stand 30 above it.
            const double x = HeadX - HeadRx + i * (2 * HeadRx) / 8;
            const double arch = std::sin(i * Pi / 8);
            const double y = (i % 2 == 0) ? HeadY - 30 - arch * 40 : HeadY - 22 - arch * 18;
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, HeadX + HeadRx + 2, HeadY);
        // Closes the shape along a raised hairline, so the forehead stays free.
        cairo_curve_to(cr, HeadX + 30, HeadY - 24, HeadX - 30, HeadY - 24, HeadX - HeadRx - 2, HeadY);
        cairo_close_path(cr);
        Fill(cr, look.HairColor);
        break;
    }
}

// Runs after the features and the hair, so the frames lie over the brows and the fringe.
void DrawEyewear(cairo_t* cr, const AvatarLook& look)
{
    if (look.Eyes == Eyewear::None)
    {
        return;
    }
    const bool dark = look.Eyes == Eyewear::Sunglasses;
    for (const double side : {-1.0, 1.0})
    {
        // Each lens is 28 wide around a centre 17 units from the middle, so it runs from 3 to 31.
        // The bridge and the side arms below start at exactly those distances.
        ArtShapes::RoundedRect(cr, HeadX + side * 17 - 14, HeadY - 9, 28, 22, 9);
    }
    if (dark)
    {
        ArtShapes::SetVerticalGradient(cr, HeadY - 9, Hex(0x3C4A5C), HeadY + 13, Hex(0x101418));
        // The lens outlines are kept here and in the other branch, because the frame is stroked
        // along the same path afterwards.
        cairo_fill_preserve(cr);
    }
    else
    {
        ArtShapes::SetColor(cr, Hex(0xFFFFFF, 0.18));
        cairo_fill_preserve(cr);
    }
    ArtShapes::SetColor(cr, Hex(0x1E1E24));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // Three separate pieces in one stroke: the bridge, then the two arms, which end 1 unit inside
    // the head's edge.
    cairo_move_to(cr, HeadX - 3, HeadY - 2);
    cairo_curve_to(cr, HeadX - 1, HeadY - 5, HeadX + 1, HeadY - 5, HeadX + 3, HeadY - 2);
    cairo_move_to(cr, HeadX - 31, HeadY - 2);
    cairo_line_to(cr, HeadX - HeadRx + 1, HeadY - 4);
    cairo_move_to(cr, HeadX + 31, HeadY - 2);
    cairo_line_to(cr, HeadX + HeadRx - 1, HeadY - 4);
    cairo_stroke(cr);
    if (dark)
    {
        for (const double side : {-1.0, 1.0})
        {
            // The glints slant the same way on both lenses, like the highlights in the eyes, and
            // take their rounded ends from the line cap set in DrawFeatures.
            cairo_move_to(cr, HeadX + side * 17 - 8, HeadY - 3);
            cairo_line_to(cr, HeadX + side * 17 - 2, HeadY - 6);
        }
        ArtShapes::SetColor(cr, Hex(0xFFFFFF, 0.5));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

// Runs last, so hats cover the hair. The shapes are placed from the top of the head at y = 63 or
// from HeadY.
void DrawHat(cairo_t* cr, const AvatarLook& look)
{
    const double top = HeadY - HeadRy;
    const ArtColor color = look.HatColor;
    switch (look.Headwear)
    {
    case Hat::None:
        break;
    case Hat::Cap:
        cairo_move_to(cr, HeadX - HeadRx - 3, HeadY - 14);
        cairo_curve_to(cr, HeadX - HeadRx - 4, top - 18, HeadX + HeadRx + 4, top - 18, HeadX + HeadRx + 3,
                       HeadY - 14);
        cairo_close_path(cr);
        ArtShapes::SetVerticalGradient(cr, top - 14, color.Shade(0.15), HeadY - 14, color.Shade(-0.1));
        cairo_fill(cr);
        cairo_move_to(cr, HeadX - HeadRx - 3, HeadY - 16);
        // The peak reaches 71 units to the right but only 46 to the left, which makes the cap look
        // turned to the right.
        cairo_curve_to(cr, HeadX - 20, HeadY - 24, HeadX + 40, HeadY - 26, HeadX + HeadRx + 28, HeadY - 12);
        cairo_curve_to(cr, HeadX + 40, HeadY - 8, HeadX - 20, HeadY - 8, HeadX - HeadRx - 3, HeadY - 12);
        cairo_close_path(cr);
        Fill(cr, color.Shade(-0.25));
        ArtShapes::Circle(cr, HeadX, top - 8, 4);
        Fill(cr, color.Shade(-0.2));
        break;
    case Hat::Beanie:
        cairo_move_to(cr, HeadX - HeadRx - 4, HeadY - 10);
        cairo_curve_to(cr, HeadX - HeadRx - 6, top - 26, HeadX + HeadRx + 6, top - 26, HeadX + HeadRx + 4,
                       HeadY - 10);
        cairo_close_path(cr);
        ArtShapes::SetVerticalGradient(cr, top - 20, color.Shade(0.15), HeadY - 10, color.Shade(-0.1));
        cairo_fill(cr);
        // The cuff runs from HeadY - 26 to HeadY - 8 and covers the crown's lower edge at HeadY -
        // 10.
        ArtShapes::RoundedRect(cr, HeadX - HeadRx - 6, HeadY - 26, 2 * HeadRx + 12, 18, 8);
        Fill(cr, color.Shade(-0.18));
        for (int i = 0; i < 9; ++i)
        {
            // Nine ribs, 10.5 units apart, run from 41 left of the middle to 43 right of it, and
            // stay 3 units inside the cuff at the top and bottom.
            const double x = HeadX - HeadRx + 2 + i * 10.5;
            cairo_move_to(cr, x, HeadY - 23);
            cairo_line_to(cr, x, HeadY - 11);
        }
        ArtShapes::SetColor(cr, color.Shade(-0.35));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        ArtShapes::Circle(cr, HeadX, top - 22, 12);
        Fill(cr, Palette::White.Shade(-0.05));
        break;
    case Hat::Beret:
        // The ellipse sits 6 units left of the middle for a tilted look. It spans top - 16 to top
        // + 24, the same range as its gradient.
        Ellipse(cr, HeadX - 6, top + 4, HeadRx + 12, 20);
        ArtShapes::SetVerticalGradient(cr, top - 16, color.Shade(0.25), top + 24, color.Shade(-0.1));
        cairo_fill(cr);
        cairo_move_to(cr, HeadX - 4, top - 15);
        cairo_line_to(cr, HeadX - 1, top - 24);
        ArtShapes::SetColor(cr, color);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        break;
    case Hat::Headphones:
        // The arc needs an empty path, since it would otherwise be joined to the current point by
        // a line. Its radius of 53 leaves the band clear of the head at the sides.
        cairo_arc(cr, HeadX, HeadY - 4, HeadRx + 10, Pi * 1.02, Pi * 1.98);
        ArtShapes::SetColor(cr, color);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
        for (const double side : {-1.0, 1.0})
        {
            ArtShapes::RoundedRect(cr, HeadX + side * (HeadRx + 4) - 11, HeadY - 14, 22, 40, 10);
            // The cups are filled one at a time because the inner pad, tinted from the badge's
            // background, has to lie on top of its own cup.
            Fill(cr, color);
            ArtShapes::RoundedRect(cr, HeadX + side * (HeadRx + 4) - 6, HeadY - 8, 12, 28, 6);
            Fill(cr, look.Background.Shade(0.2));
        }
        break;
    case Hat::Headband:
        cairo_move_to(cr, HeadX - HeadRx - 1, HeadY - 14);
        // The lower edge repeats the upper curve 10 units further down, so the band keeps about
        // the same height along its length.
        cairo_curve_to(cr, HeadX - 20, HeadY - 30, HeadX + 20, HeadY - 30, HeadX + HeadRx + 1, HeadY - 14);
        cairo_line_to(cr, HeadX + HeadRx, HeadY - 4);
        cairo_curve_to(cr, HeadX + 20, HeadY - 20, HeadX - 20, HeadY - 20, HeadX - HeadRx, HeadY - 4);
        cairo_close_path(cr);
        Fill(cr, color);
        break;
    }
}

} // namespace

ArtPicture AvatarArt::Avatar(int index, double scale)
{
    // The check comes first because the array access below doesn't check its bounds.
    ArtNames::CheckIndex(index, ArtNames::AvatarCount, "avatar");
    const AvatarLook& look = Looks()[static_cast<std::size_t>(index)];
    ArtCanvas canvas(Size, Size, scale);
    cairo_t* cr = canvas.Context();

    // The badge: a soft drop shadow, a white rim and the coloured disc.
    ArtShapes::Circle(cr, Centre, Centre + 3, Centre - 2);
    ArtShapes::SetColor(cr, Hex(0x000000, 0.25));
    cairo_fill(cr);
    // The rim is smaller than the shadow, which is also shifted down by 3, so the shadow shows
    // below the badge and stays hidden at the top.
    ArtShapes::Circle(cr, Centre, Centre, Centre - 4);
    ArtShapes::SetVerticalGradient(cr, 0, Palette::White, Size, Palette::CardFace.Shade(-0.1));
    cairo_fill(cr);
    // Leaves 8 units of the white rim visible around the disc.
    constexpr double DiscRadius = Centre - 12;
    ArtShapes::Circle(cr, Centre, Centre, DiscRadius);
    // The inner circle sits above the middle, so the disc looks lit from the top.
    cairo_pattern_t* disc = cairo_pattern_create_radial(Centre, Centre * 0.7, 10, Centre, Centre, DiscRadius);
    const ArtColor light = look.Background.Shade(0.25);
    const ArtColor dark = look.Background.Shade(-0.15);
    cairo_pattern_add_color_stop_rgb(disc, 0, light.R, light.G, light.B);
    cairo_pattern_add_color_stop_rgb(disc, 1, dark.R, dark.G, dark.B);
    cairo_set_source(cr, disc);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);

    // The character is drawn into a layer that is then filled through the disc: one masked
    // composite instead of clipping every shape.
    cairo_push_group(cr);
    // The save and restore must both lie inside the group, since cairo expects them to be balanced
    // before the group is popped. The restore also undoes the scale and the line settings.
    cairo_save(cr);
    // Two faint circles decorate the background. They are drawn before the scale below, so they
    // aren't enlarged with the character, but the disc still cuts them off.
    ArtShapes::Circle(cr, Centre - 60, Centre - 70, 46);
    ArtShapes::Circle(cr, Centre + 78, Centre + 30, 30);
    Fill(cr, Hex(0xFFFFFF, 0.08));
    // The character fills the disc a little more than its drawing box, for readability at 60 units.
    cairo_translate(cr, Centre, 160);
    // The translations around this make (Centre, 160) the fixed point: the chin at 161 hardly
    // moves, while the head's middle at 112 rises to about 106.2.
    cairo_scale(cr, 1.12, 1.12);
    cairo_translate(cr, -Centre, -160);
    // The order decides what covers what: facial hair comes before the features so the mouth stays
    // visible, and glasses and hats come after the hair.
    DrawHairBehind(cr, look);
    DrawBody(cr, look);
    DrawHead(cr, look);
    DrawFacialHair(cr, look);
    DrawFeatures(cr, look);
    DrawHairFront(cr, look);
    DrawEyewear(cr, look);
    DrawHat(cr, look);
    cairo_restore(cr);
    // The layer becomes the source, so filling the circle below copies only the part of the
    // character inside the disc.
    cairo_pop_group_to_source(cr);
    ArtShapes::Circle(cr, Centre, Centre, DiscRadius);
    cairo_fill(cr);

    // A thin translucent line over the disc's edge, drawn last, separates it from the white rim
    // and covers the cut edge of the character.
    ArtShapes::Circle(cr, Centre, Centre, DiscRadius);
    ArtShapes::SetColor(cr, look.Background.Shade(-0.35).WithAlpha(0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The slice stays empty because an avatar isn't stretched like a panel. The scale is returned
    // so that the logical size can be worked out from the pixels.
    return {canvas.ToImage(), {}, scale};
}

} // namespace Platform::Art
