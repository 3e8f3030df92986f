#pragma once

#include "platform/art/ArtPicture.h"
#include "platform/art/ArtShapes.h"

#include <cairo.h>

namespace Platform::Art
{

// The cards and the suit signs: faces with large corner indices, classic pip layouts, an ace with
// one large pip and framed double-headed court portraits; the back; and the pictures that go with
// cards on the table.
class CardArt
{
public:
    // Pictures of the catalogue (suit 0..3, rank 0 Seven .. 7 Ace).
    static ArtPicture Face(int suit, int rank, double scale);
    static ArtPicture Back(double scale);
    static ArtPicture Cover(double scale);
    static ArtPicture Shadow(double scale);
    static ArtPicture Deck(double scale);
    static ArtPicture SuitSign(int suit, double size, double scale);
    static ArtPicture SuitChip(int suit, double scale);

    // Drawing into a context whose origin is the card's top-left corner (used by the logo too).
    static void DrawFace(cairo_t* cr, SuitKind suit, int rank);
    static void DrawBack(cairo_t* cr);

private:
    static void DrawBlankFace(cairo_t* cr);
    static void DrawIndex(cairo_t* cr, SuitKind suit, int rank);
    static void DrawPips(cairo_t* cr, SuitKind suit, int rank);
    static void DrawAce(cairo_t* cr, SuitKind suit);
    static void DrawCourt(cairo_t* cr, SuitKind suit, int rank);
    static void DrawCourtHalf(cairo_t* cr, SuitKind suit, int rank);
};

} // namespace Platform::Art
