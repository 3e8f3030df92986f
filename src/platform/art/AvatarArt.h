#pragma once

#include "platform/art/ArtPicture.h"

namespace Platform::Art
{

// The 14 avatars: friendly characters on round badges, each with its own background hue, face,
// hair and accessories, readable at 120 units on a seat and at 60 in a list.
class AvatarArt
{
public:
    static ArtPicture Avatar(int index, double scale);
};

} // namespace Platform::Art
