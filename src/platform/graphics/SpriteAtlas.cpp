/*
 * Builds one sprite per named region, all of them sharing the atlas's texture, so a sprite stays
 * usable after the atlas is gone.
 */
#include "platform/graphics/SpriteAtlas.h"

#include <stdexcept>

namespace Platform
{

SpriteAtlas::SpriteAtlas(std::shared_ptr<const Texture> texture,
                         const std::vector<std::pair<SpriteOptions, SDL_Rect>>& regions)
    : _texture(std::move(texture))
{
    for (const auto& [options, rect] : regions)
    {
        // A region may end exactly on the texture's edge but not pass it, and must have a positive
        // size. One bad region makes the whole construction fail.
        if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > _texture->Width() ||
            rect.y + rect.h > _texture->Height())
        {
            throw std::invalid_argument("The atlas region \"" + options.Name + "\" lies outside its texture");
        }
        // When two regions have the same name, the later one replaces the earlier.
        _sprites[options.Name] = std::make_shared<Sprite>(_texture, rect, options);
    }
}

std::shared_ptr<const Sprite> SpriteAtlas::Find(const std::string& name) const
{
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

} // namespace Platform
