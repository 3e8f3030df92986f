#pragma once

#include "localization/IResourceProvider.h"

#include <memory>
#include <string>

namespace Platform
{
class Sprite;
}

namespace Localization
{

// A picture with words in it: a sprite of the SDL layer, handed around without this library
// knowing what a sprite is.
using LocalizedSprite = std::shared_ptr<const Platform::Sprite>;

// Sprites by atlas address ("LocalizationAtlas[flag_en]"); written in the SDL layer.
using ISpriteResourceProvider = IResourceProvider<std::string, LocalizedSprite>;

} // namespace Localization
