#pragma once

#include "platform/art/ArtNames.h"
#include "platform/art/ArtPicture.h"

namespace Platform::Art
{

// White line icons on a 64-unit square, for the toolkit to tint: rounded strokes of one weight so
// that every icon of the game looks drawn by the same hand.
class IconArt
{
public:
    static ArtPicture Icon(ArtNames::IconKind kind, double scale);
};

} // namespace Platform::Art
