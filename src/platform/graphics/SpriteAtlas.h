#pragma once

#include "platform/graphics/Sprite.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{

// A texture plus named rectangles: many sprites drawn from one texture (the art code packs the
// pages; each page becomes one atlas).
class SpriteAtlas
{
public:
    SpriteAtlas() = default;
    // An atlas over one existing texture and its named regions.
    SpriteAtlas(std::shared_ptr<const Texture> texture,
                const std::vector<std::pair<SpriteOptions, SDL_Rect>>& regions);

    // The sprite of that name, or null.
    std::shared_ptr<const Sprite> Find(const std::string& name) const;
    const std::map<std::string, std::shared_ptr<const Sprite>>& Sprites() const { return _sprites; }
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }

private:
    std::shared_ptr<const Texture> _texture;
    std::map<std::string, std::shared_ptr<const Sprite>> _sprites;
};

} // namespace Platform
