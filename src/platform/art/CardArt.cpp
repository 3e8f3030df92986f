/*
 * Draws playing cards and the pieces that go with them (backs, a cover tint, a shadow, a deck,
 * suit signs) with cairo, and returns each as a picture together with its scale. Every entry point
 * makes its own canvas, draws in card units and converts the canvas to an image, so nothing is
 * kept between calls. A face goes from index checks to DrawFace, which lays down the blank card,
 * then an ace, court figure or pips, then the two corner indices. The helpers share only the cairo
 * context: its current path, source and line settings pass from one step to the next, and later
 * shapes cover earlier ones, so the order of calls matters.
 */
#include "platform/art/CardArt.h"

#include "platform/art/ArtCanvas.h"
#include "platform/art/ArtNames.h"
#include "platform/art/ArtText.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace Platform::Art
{

namespace
{

constexpr double Pi = std::numbers::pi;
constexpr double Width = ArtNames::CardWidth;
constexpr double Height = ArtNames::CardHeight;
constexpr double Radius = ArtNames::CardRadius;
constexpr double CentreX = Width / 2;
constexpr double CentreY = Height / 2;

// Ranks in the game's order.
constexpr int Jack = 4;
constexpr int Queen = 5;
constexpr int King = 6;
constexpr int Ace = 7;
// Indexed directly by rank, so its order and length must agree with the rank constants and with
// the limit of 8 in CheckRank.
constexpr std::array<const char*, 8> RankTexts = {"7", "8", "9", "10", "J", "Q", "K", "A"};

// Corner index: the rank's centre and the suit sign's centre, top-left.
constexpr double IndexX = 24;
constexpr double IndexRankY = 38;
constexpr double IndexRankSize = 44;
constexpr double IndexSuitY = 78;
constexpr double IndexSuitSize = 36;

// Pips of Seven to Ten: three columns, rows of three or four a side.
constexpr double PipSize = 36;
// The columns mirror each other about x = 90 and the rows in DrawPips about y = 130, so the pips
// are centred only while the card measures 180 by 260.
constexpr double LeftColumn = 63;
constexpr double RightColumn = 117;

// The court frame: a rounded panel with a notch in the two corners where the indices sit.
constexpr double FrameLeft = 12;
constexpr double FrameTop = 12;
constexpr double FrameRight = Width - 12;
constexpr double FrameBottom = Height - 12;
// The notch clears the corner index: a 36-unit box around the suit sign at (24, 78) ends at x = 42
// and y = 96, which leaves 8 units to the frame on both sides.
constexpr double NotchX = 50;
constexpr double NotchY = 104;

// The cast itself accepts any integer, so the index is checked against 4 first; the colour table
// in ColorsFor is later indexed with the result.
SuitKind ToSuit(int suit)
{
    ArtNames::CheckIndex(suit, 4, "card suit");
    return static_cast<SuitKind>(suit);
}

// Guards the lookups in RankTexts and the default branch of DrawPips, which treats every rank it
// does not name as a Ten.
void CheckRank(int rank)
{
    ArtNames::CheckIndex(rank, 8, "card rank");
}

bool IsRed(SuitKind suit)
{
    return suit == SuitKind::Diamonds || suit == SuitKind::Hearts;
}

// Cairo applies the last transformation to the coordinates first: the centre moves to the origin,
// the turn happens there, and the origin moves back. The change stays in the context, so callers
// wrap it in cairo_save and cairo_restore.
void RotateHalfTurnAboutCentre(cairo_t* cr)
{
    cairo_translate(cr, CentreX, CentreY);
    cairo_rotate(cr, Pi);
    cairo_translate(cr, -CentreX, -CentreY);
}

// Only sets the path; the caller fills and strokes it. With a 2-unit stroke the line covers the
// strip from 0 to 2, and the radius is one smaller so that the outer curve comes out at the full
// Radius.
void CardOutline(cairo_t* cr)
{
    // The border is stroked on the outline one unit inside, so that its outer edge is the card's edge.
    ArtShapes::RoundedRect(cr, 1, 1, Width - 2, Height - 2, Radius - 1);
}

// Only sets the path, going clockwise from the top of the upper left notch. A larger inset moves
// every edge towards the inside, including the notch edges, so nested frames stay parallel. The
// shape maps onto itself under a half turn, which lets DrawCourt use the same path for both
// halves.
void CourtFramePath(cairo_t* cr, double inset, double radius)
{
    const double d = inset;
    const std::array<Point, 8> points = {{
        {NotchX + d, FrameTop + d},
        {FrameRight - d, FrameTop + d},
        {FrameRight - d, Height - NotchY - d},
        {Width - NotchX - d, Height - NotchY - d},
        {Width - NotchX - d, FrameBottom - d},
        {FrameLeft + d, FrameBottom - d},
        {FrameLeft + d, NotchY + d},
        {NotchX + d, NotchY + d},
    }};
    ArtShapes::RoundedPolygon(cr, points, radius);
}

// The colours of a court figure: robe, lining and hair by suit.
struct CourtColors
{
    ArtColor Robe;
    // Always the opposite of the robe's colour; it also serves for the tiara's gem, the cap and
    // the flower's petals.
    ArtColor Lining;
    // Used for the king's beard and moustache too.
    ArtColor Hair;
};

CourtColors ColorsFor(SuitKind suit, int rank)
{
    // In the order of the SuitKind values, since the suit is the index.
    static constexpr std::array<ArtColor, 4> Hair = {Hex(0x3B2A1E), Hex(0xC99443), Hex(0x7A3E22),
                                                     Hex(0x26262B)};
    CourtColors colors;
    colors.Robe = IsRed(suit) ? Palette::SuitRed : Palette::CourtBlue;
    colors.Lining = IsRed(suit) ? Palette::CourtBlue : Palette::SuitRed;
    colors.Hair = Hair[static_cast<std::size_t>(suit)];
    // The one exception to the table: the king of spades is grey, while the queen and jack of that
    // suit keep the table's colour.
    if (rank == King && suit == SuitKind::Spades)
    {
        colors.Hair = Hex(0x9A9AA0);
    }
    return colors;
}

// Works on the path the caller has just built and uses it up. The gradient's limits are y
// positions in the current coordinates, so they should span the shape. The line width is left at 1
// and the source at the outline colour; callers must set their own afterwards.
void FillGold(cairo_t* cr, double top, double bottom)
{
    ArtShapes::SetVerticalGradient(cr, top, Palette::GoldLight, bottom, Palette::GoldDark);
    cairo_fill_preserve(cr);
    ArtShapes::SetColor(cr, Hex(0x8A6420));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The base is the y of the crown's lower edge and everything else is measured upwards from it. The
// outline comes first, then the balls on its tips, then the band across the bottom with its red
// stone, each partly covering the one before.
void DrawCrown(cairo_t* cr, double cx, double base)
{
    cairo_move_to(cr, cx - 19, base);
    cairo_line_to(cr, cx - 22, base - 17);
    cairo_line_to(cr, cx - 10, base - 8);
    cairo_line_to(cr, cx, base - 23);
    cairo_line_to(cr, cx + 10, base - 8);
    cairo_line_to(cr, cx + 22, base - 17);
    cairo_line_to(cr, cx + 19, base);
    cairo_close_path(cr);
    FillGold(cr, base - 23, base);
    for (const double tip : {-22.0, 0.0, 22.0})
    {
        // The balls sit one unit above their tips, which lie 23 above the base in the middle and
        // 17 at the sides. The comparison with zero is exact because the values are literals.
        ArtShapes::Circle(cr, cx + tip, base - (tip == 0 ? 24 : 18), 2.8);
        // One gradient range serves all three balls: the middle one reaches up to base - 26.8 and
        // the outer ones down to base - 15.2.
        FillGold(cr, base - 27, base - 15);
    }
    ArtShapes::RoundedRect(cr, cx - 20, base - 6, 40, 7, 2);
    FillGold(cr, base - 6, base + 1);
    ArtShapes::Circle(cr, cx, base - 2.5, 2.6);
    ArtShapes::SetColor(cr, Palette::SuitRed);
    cairo_fill(cr);
}

void DrawTiara(cairo_t* cr, double cx, double base, ArtColor gem)
{
    cairo_move_to(cr, cx - 17, base);
    cairo_line_to(cr, cx - 12, base - 8);
    cairo_line_to(cr, cx - 6, base - 6);
    cairo_line_to(cr, cx, base - 17);
    cairo_line_to(cr, cx + 6, base - 6);
    cairo_line_to(cr, cx + 12, base - 8);
    cairo_line_to(cr, cx + 17, base);
    // The lower edge bends upwards in the middle, so the tiara follows the curve of the forehead
    // instead of cutting straight across it.
    cairo_curve_to(cr, cx + 8, base - 3, cx - 8, base - 3, cx - 17, base);
    cairo_close_path(cr);
    FillGold(cr, base - 17, base);
    ArtShapes::Circle(cr, cx, base - 7, 3.2);
    ArtShapes::SetColor(cr, gem);
    cairo_fill(cr);
}

void DrawCap(cairo_t* cr, double cx, double base, ArtColor cloth)
{
    // A feather first, sweeping up behind the cap.
    cairo_move_to(cr, cx - 10, base - 6);
    cairo_curve_to(cr, cx - 22, base - 14, cx - 30, base - 26, cx - 30, base - 36);
    cairo_curve_to(cr, cx - 22, base - 28, cx - 12, base - 20, cx - 4, base - 10);
    cairo_close_path(cr);
    ArtShapes::SetColor(cr, Palette::White);
    cairo_fill_preserve(cr);
    ArtShapes::SetColor(cr, Hex(0x9C9486));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    // The unit circle becomes a tilted ellipse, 23 by 9 in radius. Cairo keeps the path across
    // cairo_restore, so the scaling is gone again before the gradient is set and its limits are
    // ordinary card units. Untilted, the ellipse spans base - 15 to base + 3, the gradient's
    // range.
    cairo_save(cr);
    cairo_translate(cr, cx + 2, base - 6);
    cairo_rotate(cr, -0.12);
    cairo_scale(cr, 23, 9);
    ArtShapes::Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    ArtShapes::SetVerticalGradient(cr, base - 15, cloth.Shade(0.15), base + 3, cloth.Shade(-0.25));
    cairo_fill(cr);
    ArtShapes::RoundedRect(cr, cx - 17, base - 4, 34, 5, 2);
    FillGold(cr, base - 4, base + 1);
}

// Draws eyes, cheeks and mouth around the head's centre. It must run after the hair and beard,
// which would otherwise paint over parts of them. The round line cap stays set for whatever is
// stroked next.
void DrawFaceFeatures(cairo_t* cr, double cx, double cy, int rank)
{
    ArtShapes::SetColor(cr, Hex(0x2B1E16));
    ArtShapes::Circle(cr, cx - 6, cy - 1, 1.8);
    ArtShapes::Circle(cr, cx + 6, cy - 1, 1.8);
    cairo_fill(cr);
    ArtShapes::SetColor(cr, Hex(0xE8907A, 0.55));
    ArtShapes::Circle(cr, cx - 10, cy + 5, 3);
    ArtShapes::Circle(cr, cx + 10, cy + 5, 3);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.6);
    // Only the queen gets red lips.
    ArtShapes::SetColor(cr, rank == Queen ? Palette::SuitRed : Hex(0x8A4A36));
    cairo_move_to(cr, cx - 4, cy + 7);
    cairo_curve_to(cr, cx - 2, cy + 9.5, cx + 2, cy + 9.5, cx + 4, cy + 7);
    cairo_stroke(cr);
}

} // namespace

// Both indices are checked before the canvas is made, so DrawFace and everything below it can rely
// on them.
ArtPicture CardArt::Face(int suit, int rank, double scale)
{
    const SuitKind kind = ToSuit(suit);
    CheckRank(rank);
    ArtCanvas canvas(Width, Height, scale);
    DrawFace(canvas.Context(), kind, rank);
    return {canvas.ToImage(), {}, scale};
}

ArtPicture CardArt::Back(double scale)
{
    ArtCanvas canvas(Width, Height, scale);
    DrawBack(canvas.Context());
    return {canvas.ToImage(), {}, scale};
}

// A translucent sheet as large as the card, to be laid over it. It uses the full size and Radius,
// which is where the outer edge of the stroked CardOutline ends.
ArtPicture CardArt::Cover(double scale)
{
    ArtCanvas canvas(Width, Height, scale);
    cairo_t* cr = canvas.Context();
    ArtShapes::RoundedRect(cr, 0, 0, Width, Height, Radius);
    ArtShapes::SetColor(cr, Palette::CoveredOverlay);
    cairo_fill(cr);
    return {canvas.ToImage(), {}, scale};
}

ArtPicture CardArt::Shadow(double scale)
{
    constexpr double Margin = 10;
    // The card's rectangle starts at (10, 10) in this picture, so whoever places it has to shift
    // it by that margin to line it up with a card.
    ArtCanvas canvas(Width + 2 * Margin, Height + 2 * Margin, scale);
    ArtShapes::SoftShadow(canvas.Context(), Margin, Margin, Width, Height, Radius, Margin, 0.35, 0);
    return {canvas.ToImage(), {}, scale};
}

ArtPicture CardArt::Deck(double scale)
{
    // A few cards under the top one, their edges showing towards the bottom right.
    constexpr int Layers = 4;
    constexpr double Step = 2.5;
    // The four steps of 2.5 move the lowest card by 10 units, and 4 more are added for the shadow,
    // so the picture is 14 units larger than a card in both directions. The top card lies at the
    // picture's origin.
    ArtCanvas canvas(Width + Layers * Step + 4, Height + Layers * Step + 4, scale);
    cairo_t* cr = canvas.Context();
    ArtShapes::SoftShadow(cr, Layers * Step, Layers * Step + 2, Width, Height, Radius, 4, 0.3, 0);
    // From the lowest card up, so that each covers the one beneath and leaves only its right and
    // bottom edges showing. The offsets run from 10 down to 2.5, and the shade factor from -0.16
    // to -0.04.
    for (int i = Layers; i >= 1; --i)
    {
        cairo_save(cr);
        cairo_translate(cr, i * Step, i * Step);
        CardOutline(cr);
        ArtShapes::SetColor(cr, Palette::CardFace.Shade(-0.04 * i));
        cairo_fill_preserve(cr);
        ArtShapes::SetColor(cr, Palette::CardBorder.Shade(-0.1));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    DrawBack(cr);
    return {canvas.ToImage(), {}, scale};
}

ArtPicture CardArt::SuitSign(int suit, double size, double scale)
{
    const SuitKind kind = ToSuit(suit);
    ArtCanvas canvas(size, size, scale);
    // The sign is a little smaller than the square it stands in: for a size of 50 it is drawn at
    // 46.
    ArtShapes::FillSuit(canvas.Context(), kind, size / 2, size / 2, size * 0.92);
    return {canvas.ToImage(), {}, scale};
}

ArtPicture CardArt::SuitChip(int suit, double scale)
{
    const SuitKind kind = ToSuit(suit);
    constexpr double Size = 96;
    ArtCanvas canvas(Size, Size, scale);
    cairo_t* cr = canvas.Context();
    // The shadow's disc reaches down to y = 95, just within the 96 units. The chip with its 3-unit
    // rim ends at 93.5, so a thin crescent of shadow shows below it.
    ArtShapes::Circle(cr, Size / 2, Size / 2 + 2, 45);
    ArtShapes::SetColor(cr, Hex(0x000000, 0.3));
    cairo_fill(cr);
    ArtShapes::Circle(cr, Size / 2, Size / 2, 44);
    ArtShapes::SetVerticalGradient(cr, 4, Palette::White, Size - 4, Palette::CardFace.Shade(-0.06));
    cairo_fill_preserve(cr);
    ArtShapes::SetColor(cr, Palette::Gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ArtShapes::FillSuit(cr, kind, Size / 2, Size / 2 + 1, 52);
    return {canvas.ToImage(), {}, scale};
}

void CardArt::DrawFace(cairo_t* cr, SuitKind suit, int rank)
{
    DrawBlankFace(cr);
    // The ace has to be tested first, because its rank is above Jack and it would otherwise be
    // drawn as a court card.
    if (rank == Ace)
    {
        DrawAce(cr, suit);
    }
    else if (rank >= Jack)
    {
        DrawCourt(cr, suit, rank);
    }
    else
    {
        DrawPips(cr, suit, rank);
    }
    DrawIndex(cr, suit, rank);
    // The second index is the first one turned about the card's centre, which puts it upside down
    // in the bottom right corner. Both are drawn last, on top of the middle of the card.
    cairo_save(cr);
    RotateHalfTurnAboutCentre(cr);
    DrawIndex(cr, suit, rank);
    cairo_restore(cr);
}

void CardArt::DrawBack(cairo_t* cr)
{
    CardOutline(cr);
    ArtShapes::SetColor(cr, Palette::CardFace);
    cairo_fill_preserve(cr);
    ArtShapes::SetColor(cr, Palette::CardBorder);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    // The blue field with its lattice.
    constexpr double Inset = 8;
    cairo_save(cr);
    ArtShapes::RoundedRect(cr, Inset, Inset, Width - 2 * Inset, Height - 2 * Inset, Radius - 5);
    // The path is kept for the fill below, while the clip confines the lattice and dots, which run
    // well past the field. The cairo_restore after the dots lifts the clip again; without it the
    // gold frame and medallion would be clipped too.
    cairo_clip_preserve(cr);
    ArtShapes::SetVerticalGradient(cr, Inset, Palette::CardBack.Shade(0.06), Height - Inset,
                                   Palette::CardBack.Shade(-0.12));
    cairo_fill(cr);
    ArtShapes::SetColor(cr, Palette::CardBackLattice);
    cairo_set_line_width(cr, 2.2);
    constexpr double Spacing = 15;
    // Two diagonals start from each point on the top edge, one to the right and one to the left.
    // The range extends a full Height beyond the card on either side because a line moves sideways
    // by Height on its way down; a shorter range would leave the lower corners bare.
    for (double offset = -Height; offset < Width + Height; offset += Spacing)
    {
        cairo_move_to(cr, offset, 0);
        cairo_line_to(cr, offset + Height, Height);
        cairo_move_to(cr, offset, 0);
        cairo_line_to(cr, offset - Height, Height);
    }
    // All lines belong to one path, so a crossing is painted once and does not stand out if the
    // colour is translucent.
    cairo_stroke(cr);
    // A small dot in every lattice cell gives the weave some depth.
    ArtShapes::SetColor(cr, Palette::CardBackLattice.Shade(0.18));
    for (double y = Spacing / 2; y < Height; y += Spacing / 2)
    {
        // Rows are 7.5 apart, and this turns y back into a row number. Row 1 at y = 7.5 starts at
        // x = 0, row 2 at y = 15 starts at 7.5, and so on in turn.
        const bool shifted = static_cast<int>(std::lround(y / (Spacing / 2))) % 2 == 0;
        for (double x = shifted ? Spacing / 2 : 0; x < Width + Spacing; x += Spacing)
        {
            ArtShapes::Circle(cr, x, y, 1.1);
        }
    }
    cairo_fill(cr);
    cairo_restore(cr);

    // The gold frame and the centre medallion with the four suits.
    ArtShapes::RoundedRect(cr, 16, 16, Width - 32, Height - 32, 7);
    ArtShapes::SetColor(cr, Palette::Gold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    ArtShapes::RoundedRect(cr, 21, 21, Width - 42, Height - 42, 4);
    ArtShapes::SetColor(cr, Palette::Gold.WithAlpha(0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    ArtShapes::Circle(cr, CentreX, CentreY, 38);
    ArtShapes::SetColor(cr, Palette::CardBack.Shade(-0.1));
    cairo_fill_preserve(cr);
    ArtShapes::SetColor(cr, Palette::Gold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    ArtShapes::Circle(cr, CentreX, CentreY, 32);
    ArtShapes::SetColor(cr, Palette::Gold.WithAlpha(0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Top, right, bottom and left of the centre, taken in the order of the SuitKind values.
    const std::array<Point, 4> spots = {{{0, -15}, {15, 0}, {0, 15}, {-15, 0}}};
    for (int suit = 0; suit < 4; ++suit)
    {
        ArtShapes::SuitPath(cr, static_cast<SuitKind>(suit), CentreX + spots[suit].X, CentreY + spots[suit].Y,
                            14);
    }
    // One gradient covers all four signs: their centres lie 15 from the middle and half of their
    // size of 14 is 7, which makes 22.
    ArtShapes::SetVerticalGradient(cr, CentreY - 22, Palette::GoldLight, CentreY + 22, Palette::Gold);
    cairo_fill(cr);

    // Gold diamonds at the frame's corners.
    for (const Point corner :
         {Point{16, 16}, Point{Width - 16, 16}, Point{16, Height - 16}, Point{Width - 16, Height - 16}})
    {
        ArtShapes::SuitPath(cr, SuitKind::Diamonds, corner.X, corner.Y, 12);
    }
    ArtShapes::SetColor(cr, Palette::Gold);
    cairo_fill(cr);
}

void CardArt::DrawBlankFace(cairo_t* cr)
{
    CardOutline(cr);
    ArtShapes::SetVerticalGradient(cr, 0, Palette::CardFace.Shade(0.3), Height,
                                   Palette::CardFace.Shade(-0.025));
    cairo_fill_preserve(cr);
    ArtShapes::SetColor(cr, Palette::CardBorder);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Draws only the top left index; DrawFace turns the context for the other one.
void CardArt::DrawIndex(cairo_t* cr, SuitKind suit, int rank)
{
    // Ten is the only rank with two characters, so it alone gets the factor 0.7 to fit the narrow
    // corner.
    const bool isTen = rank == 3;
    ArtText::DrawCentered(cr, RankTexts[static_cast<std::size_t>(rank)], IndexX, IndexRankY, IndexRankSize,
                          ArtShapes::SuitColor(suit), isTen ? 0.7 : 1.0);
    ArtShapes::FillSuit(cr, suit, IndexX, IndexSuitY, IndexSuitSize);
}

// Collects the positions first and draws them in one loop, so the upside-down rule is applied in a
// single place. The side columns give six or eight pips and the switch adds the rest: 6 + 1, 6 +
// 2, 8 + 1 and 8 + 2 for Seven to Ten.
void CardArt::DrawPips(cairo_t* cr, SuitKind suit, int rank)
{
    // Rows of the side columns and the pips of the centre column, by rank (Seven .. Ten).
    static constexpr std::array<double, 3> ThreeRows = {46, 130, 214};
    static constexpr std::array<double, 4> FourRows = {46, 102, 158, 214};
    std::vector<Point> pips;
    const bool fourRows = rank >= 2;
    if (fourRows)
    {
        for (const double y : FourRows)
        {
            pips.push_back({LeftColumn, y});
            pips.push_back({RightColumn, y});
        }
    }
    else
    {
        for (const double y : ThreeRows)
        {
            pips.push_back({LeftColumn, y});
            pips.push_back({RightColumn, y});
        }
    }
    switch (rank)
    {
    case 0:
        // Centre pips lie halfway between two side rows: 88 is between 46 and 130, and for the Ten
        // 74 is between 46 and 102.
        pips.push_back({CentreX, 88});
        break;
    case 1:
        pips.push_back({CentreX, 88});
        pips.push_back({CentreX, 172});
        break;
    case 2:
        pips.push_back({CentreX, 130});
        break;
    default:
        pips.push_back({CentreX, 74});
        pips.push_back({CentreX, 186});
        break;
    }
    for (const Point& pip : pips)
    {
        // Pips below the middle point down, as on printed cards.
        ArtShapes::FillSuit(cr, suit, pip.X, pip.Y, PipSize, pip.Y > CentreY + 1);
    }
}

void CardArt::DrawAce(cairo_t* cr, SuitKind suit)
{
    const ArtColor color = ArtShapes::SuitColor(suit);
    ArtShapes::Circle(cr, CentreX, CentreY, 66);
    ArtShapes::SetColor(cr, color.WithAlpha(0.07));
    cairo_fill(cr);
    // The fill has used up the path, so the same circle is built again for its outline.
    ArtShapes::Circle(cr, CentreX, CentreY, 66);
    ArtShapes::SetColor(cr, color.WithAlpha(0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    ArtShapes::Circle(cr, CentreX, CentreY, 61);
    ArtShapes::SetColor(cr, Palette::Gold.WithAlpha(0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    ArtShapes::FillSuit(cr, suit, CentreX, CentreY, 100);
}

// Paints the panel, then the same half figure twice, then the band over the seam and the frame
// lines over the figure's edges. The indices come later, from DrawFace.
void CardArt::DrawCourt(cairo_t* cr, SuitKind suit, int rank)
{
    CourtFramePath(cr, 0, 7);
    ArtShapes::SetVerticalGradient(cr, FrameTop, Palette::CourtPanel.Shade(0.4), CentreY,
                                   Palette::CourtPanel);
    cairo_fill(cr);

    for (int half = 0; half < 2; ++half)
    {
        cairo_save(cr);
        // The clip, the layer and the frame path below are all set up after the turn, so the
        // second pass lands in the lower half without any code of its own.
        if (half == 1)
        {
            RotateHalfTurnAboutCentre(cr);
        }
        // The half is drawn into a layer and filled through the frame; the straight cut along the
        // band is a cheap pixel-aligned clip.
        cairo_rectangle(cr, 0, 0, Width, CentreY);
        cairo_clip(cr);
        // The group starts after the clip, so the layer is limited to this half. It also saves the
        // graphics state, so the colours, line widths and caps set by DrawCourtHalf are gone once
        // it is popped.
        cairo_push_group(cr);
        DrawCourtHalf(cr, suit, rank);
        cairo_pop_group_to_source(cr);
        CourtFramePath(cr, 2, 6);
        cairo_fill(cr);
        cairo_restore(cr);
    }

    // The band between the two heads and the frame's double line.
    cairo_rectangle(cr, FrameLeft + 2, CentreY - 2, FrameRight - FrameLeft - 4, 4);
    ArtShapes::SetVerticalGradient(cr, CentreY - 2, Palette::GoldLight, CentreY + 2, Palette::GoldDark);
    cairo_fill(cr);
    CourtFramePath(cr, 0, 7);
    ArtShapes::SetColor(cr, Palette::GoldDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    CourtFramePath(cr, 4, 4);
    ArtShapes::SetColor(cr, ArtShapes::SuitColor(suit).WithAlpha(0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Draws the upper figure from back to front: glow, long hair, robe, held object, head, face,
// headgear and medallion. The head, hair and headgear follow HeadY, but the robe, the held objects
// and the medallion use fixed heights, so moving the head alone would detach it from the body.
void CardArt::DrawCourtHalf(cairo_t* cr, SuitKind suit, int rank)
{
    const CourtColors colors = ColorsFor(suit, rank);
    // The robe reaches from 54 to 146 around this axis, so the figure stays to the right of the
    // notch at 50.
    constexpr double X = 100;
    constexpr double HeadY = 66;
    constexpr double HeadRadius = 15;

    // A soft light behind the figure.
    cairo_pattern_t* glow = cairo_pattern_create_radial(X, HeadY, 4, X, HeadY, 60);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    // Drops this function's own reference; the context holds another for as long as the pattern is
    // its source.
    cairo_pattern_destroy(glow);

    // Long hair falls behind the queen's shoulders.
    if (rank == Queen)
    {
        cairo_move_to(cr, X - 17, HeadY - 6);
        cairo_curve_to(cr, X - 24, HeadY + 14, X - 24, HeadY + 26, X - 20, HeadY + 34);
        cairo_line_to(cr, X + 20, HeadY + 34);
        cairo_curve_to(cr, X + 24, HeadY + 26, X + 24, HeadY + 14, X + 17, HeadY - 6);
        cairo_close_path(cr);
        ArtShapes::SetColor(cr, colors.Hair);
        cairo_fill(cr);
    }

    // The robe from the shoulders to the band, with a lining, a gold collar and a suit medallion.
    cairo_move_to(cr, X - 46, CentreY);
    cairo_curve_to(cr, X - 47, 110, X - 42, 96, X - 15, 89);
    cairo_line_to(cr, X + 15, 89);
    cairo_curve_to(cr, X + 42, 96, X + 47, 110, X + 46, CentreY);
    cairo_close_path(cr);
    ArtShapes::SetVerticalGradient(cr, 88, colors.Robe.Shade(0.12), CentreY, colors.Robe.Shade(-0.2));
    cairo_fill(cr);
    // Sleeves in the lining colour, folded towards the band.
    for (const double side : {-1.0, 1.0})
    {
        cairo_move_to(cr, X + side * 44, 104);
        cairo_curve_to(cr, X + side * 48, 116, X + side * 40, CentreY - 4, X + side * 18, CentreY);
        cairo_line_to(cr, X + side * 30, CentreY);
        cairo_curve_to(cr, X + side * 38, 118, X + side * 36, 108, X + side * 44, 104);
        cairo_close_path(cr);
    }
    ArtShapes::SetColor(cr, colors.Lining);
    cairo_fill(cr);
    for (const double side : {-1.0, 1.0})
    {
        cairo_move_to(cr, X + side * 30, CentreY);
        cairo_curve_to(cr, X + side * 30, 112, X + side * 26, 100, X + side * 20, 92);
    }
    ArtShapes::SetColor(cr, Palette::Gold);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, X - 15, 89);
    cairo_line_to(cr, X, 106);
    cairo_line_to(cr, X + 15, 89);
    cairo_close_path(cr);
    ArtShapes::SetColor(cr, colors.Lining);
    cairo_fill_preserve(cr);
    ArtShapes::SetColor(cr, Palette::Gold);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);

    // What the figure holds: a sceptre for the king, a flower for the queen, a halberd for the jack.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (rank == King)
    {
        cairo_move_to(cr, X + 36, CentreY - 2);
        cairo_line_to(cr, X + 48, 86);
        ArtShapes::SetColor(cr, Palette::GoldDark);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        ArtShapes::Circle(cr, X + 49, 83, 5);
        // The gradient runs exactly from the top to the bottom of the knob, 83 - 5 to 83 + 5.
        FillGold(cr, 78, 88);
    }
    else if (rank == Queen)
    {
        cairo_move_to(cr, X + 34, CentreY - 2);
        cairo_curve_to(cr, X + 40, 110, X + 38, 100, X + 44, 90);
        ArtShapes::SetColor(cr, Hex(0x3F7D3A));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        for (int petal = 0; petal < 5; ++petal)
        {
            // Petals stand 72 degrees apart, 4 units from the flower's centre. With a radius of
            // 3.2 they overlap their neighbours but stop 0.8 short of the centre, a gap the gold
            // dot covers.
            const double angle = petal * 2 * Pi / 5;
            ArtShapes::Circle(cr, X + 44 + 4 * std::cos(angle), 88 + 4 * std::sin(angle), 3.2);
        }
        ArtShapes::SetColor(cr, colors.Lining.Shade(0.2));
        cairo_fill(cr);
        ArtShapes::Circle(cr, X + 44, 88, 2.2);
        ArtShapes::SetColor(cr, Palette::Gold);
        cairo_fill(cr);
    }
    else
    {
        cairo_move_to(cr, X + 38, CentreY);
        cairo_line_to(cr, X + 38, 80);
        ArtShapes::SetColor(cr, Hex(0x7A5230));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The blade is drawn after the shaft and covers part of its top end.
        cairo_move_to(cr, X + 38, 70);
        cairo_line_to(cr, X + 42, 80);
        cairo_curve_to(cr, X + 48, 82, X + 50, 88, X + 48, 92);
        cairo_curve_to(cr, X + 44, 88, X + 40, 86, X + 38, 86);
        cairo_line_to(cr, X + 35, 80);
        cairo_close_path(cr);
        ArtShapes::SetVerticalGradient(cr, 70, Hex(0xE8ECEF), 92, Hex(0x8C959C));
        cairo_fill(cr);
    }

    // The neck and head, the king's hair showing at the sides.
    if (rank == King)
    {
        for (const double side : {-1.0, 1.0})
        {
            // Drawn before the head, which hides the inner part: the circles reach 18 from the
            // axis, 3 beyond the face.
            ArtShapes::Circle(cr, X + side * 12, HeadY + 1, 6);
        }
        ArtShapes::SetColor(cr, colors.Hair);
        cairo_fill(cr);
    }
    // The neck runs from y = 74 to 90, under the head at the top and one unit over the robe's edge
    // at 89, so no gap shows.
    cairo_rectangle(cr, X - 6, HeadY + 8, 12, 16);
    ArtShapes::SetColor(cr, Palette::SkinShadow);
    cairo_fill(cr);
    ArtShapes::Circle(cr, X, HeadY, HeadRadius);
    ArtShapes::SetVerticalGradient(cr, HeadY - HeadRadius, Palette::Skin.Shade(0.15), HeadY + HeadRadius,
                                   Palette::Skin.Shade(-0.05));
    cairo_fill(cr);

    if (rank == King)
    {
        // Beard and moustache.
        cairo_move_to(cr, X - HeadRadius, HeadY + 1);
        cairo_curve_to(cr, X - HeadRadius, HeadY + 22, X - 6, HeadY + 28, X, HeadY + 29);
        cairo_curve_to(cr, X + 6, HeadY + 28, X + HeadRadius, HeadY + 22, X + HeadRadius, HeadY + 1);
        // The beard's upper edge dips to HeadY + 9.25 in the middle, just below the mouth's line
        // at about HeadY + 8.9, so the mouth is drawn on skin.
        cairo_curve_to(cr, X + 10, HeadY + 12, X - 10, HeadY + 12, X - HeadRadius, HeadY + 1);
        cairo_close_path(cr);
        ArtShapes::SetColor(cr, colors.Hair);
        cairo_fill(cr);
    }
    else if (rank == Queen)
    {
        // The fringe over the forehead.
        cairo_move_to(cr, X - HeadRadius - 1, HeadY - 1);
        // The arc's top comes to y = 50.75, a quarter of 65 plus three quarters of 46, just above
        // the head's top at 51, so no skin shows over the fringe.
        cairo_curve_to(cr, X - HeadRadius, HeadY - 20, X + HeadRadius, HeadY - 20, X + HeadRadius + 1,
                       HeadY - 1);
        cairo_curve_to(cr, X + 8, HeadY - 10, X - 8, HeadY - 10, X - HeadRadius - 1, HeadY - 1);
        cairo_close_path(cr);
        ArtShapes::SetColor(cr, colors.Hair);
        cairo_fill(cr);
    }
    else
    {
        // Short hair with curls at the ears.
        cairo_move_to(cr, X - HeadRadius - 1, HeadY + 2);
        // This arc rises only to y = 53, two units below the top of the head; the cap drawn later
        // covers the strip that is left.
        cairo_curve_to(cr, X - HeadRadius - 2, HeadY - 18, X + HeadRadius + 2, HeadY - 18, X + HeadRadius + 1,
                       HeadY + 2);
        cairo_curve_to(cr, X + 10, HeadY - 7, X - 10, HeadY - 7, X - HeadRadius - 1, HeadY + 2);
        cairo_close_path(cr);
        ArtShapes::SetColor(cr, colors.Hair);
        cairo_fill(cr);
    }
    DrawFaceFeatures(cr, X, HeadY, rank);
    if (rank == King)
    {
        cairo_move_to(cr, X - 8, HeadY + 6);
        cairo_curve_to(cr, X - 4, HeadY + 3, X + 4, HeadY + 3, X + 8, HeadY + 6);
        ArtShapes::SetColor(cr, colors.Hair.Shade(-0.2));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }

    // The emblem of the rank.
    const double emblemBase = HeadY - HeadRadius + 5;
    if (rank == King)
    {
        DrawCrown(cr, X, emblemBase);
    }
    else if (rank == Queen)
    {
        DrawTiara(cr, X, emblemBase + 1, colors.Lining);
    }
    else
    {
        DrawCap(cr, X, emblemBase + 1, colors.Lining);
    }

    // The medallion on the chest, the large letter and a suit sign in the free corner.
    ArtShapes::Circle(cr, X, 117, 10.5);
    ArtShapes::SetColor(cr, Palette::White);
    cairo_fill_preserve(cr);
    ArtShapes::SetColor(cr, Palette::Gold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ArtShapes::FillSuit(cr, suit, X, 117.5, 12);

    ArtText::DrawCentered(cr, RankTexts[static_cast<std::size_t>(rank)], 146, 36, 36,
                          ArtShapes::SuitColor(suit));
    ArtShapes::FillSuit(cr, suit, 146, 70, 22);
}

} // namespace Platform::Art
