#pragma once

#include "platform/art/ArtPicture.h"

#include <cairo.h>

namespace Platform::Art
{

// The pictures of the table and its results: the felt, the title, the seats' bubble, dealer chip,
// ring and turn glow, the table badges and the pieces of the result banners.
class TableArt
{
public:
    // The felt is drawn at a quarter of the scale: it is smooth and the toolkit stretches it to the canvas.
    static ArtPicture Felt(double scale);
    static ArtPicture Logo(double scale);
    // The logo drawn into any cairo context in its own units (LogoWidth x LogoHeight), for the
    // application icons drawn at build time as well as for the picture above.
    static constexpr double LogoWidth = 720;
    static constexpr double LogoHeight = 320;
    static void DrawLogo(cairo_t* cr);

    // Seats.
    static ArtPicture SpeechBubble(double scale);
    static ArtPicture DealerMarker(double scale);
    static ArtPicture SeatRing(double scale);
    static ArtPicture SeatTurnGlow(double scale);

    // Badges and banners.
    static ArtPicture TableBadge(int gameIndex, double scale);
    static ArtPicture BannerSprite(int index, double scale);
    static ArtPicture BannerStar(double scale);
};

} // namespace Platform::Art
