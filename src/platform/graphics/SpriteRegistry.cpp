/*
 * Keeps shared pointers to sprites in a map sorted by name. Atlases are copied in entry by entry,
 * so the registry does not need the atlas afterwards, and replacing or removing a name leaves
 * sprites that callers already hold untouched.
 */
#include "platform/graphics/SpriteRegistry.h"

#include "platform/graphics/Sprite.h"

#include <set>
#include <stdexcept>

namespace Platform
{

void SpriteRegistry::Add(const std::string& name, std::shared_ptr<const Sprite> sprite)
{
    _sprites[name] = std::move(sprite);
}

void SpriteRegistry::Remove(const std::string& name)
{
    _sprites.erase(name);
}

void SpriteRegistry::AddAtlas(const SpriteAtlas& atlas, const std::string& prefix)
{
    for (const auto& [name, sprite] : atlas.Sprites())
    {
        // A prefixed name that already exists is replaced, as in Add: prefix "Cards/" and sprite
        // "Back" overwrite any "Cards/Back".
        _sprites[prefix + name] = sprite;
    }
}

std::shared_ptr<const Sprite> SpriteRegistry::Find(const std::string& name) const
{
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

std::shared_ptr<const Sprite> SpriteRegistry::Get(const std::string& name) const
{
    auto sprite = Find(name);
    // Find also gives null for a name registered with a null sprite, so such an entry throws here
    // just like an unknown name.
    if (!sprite)
    {
        throw std::out_of_range("No sprite named \"" + name + "\" is registered");
    }
    return sprite;
}

// The names come out in the map's sorted order, not in the order they were added.
std::vector<std::string> SpriteRegistry::Names() const
{
    std::vector<std::string> names;
    names.reserve(_sprites.size());
    for (const auto& entry : _sprites)
    {
        names.push_back(entry.first);
    }
    return names;
}

std::vector<std::shared_ptr<const Texture>> SpriteRegistry::Textures() const
{
    // Textures are told apart by address. insert reports true only the first time, so sprites from
    // one atlas page add it once, at the place of the first sprite by name.
    std::set<const Texture*> seen;
    std::vector<std::shared_ptr<const Texture>> textures;
    for (const auto& [name, sprite] : _sprites)
    {
        if (sprite && seen.insert(sprite->SharedTexture().get()).second)
        {
            textures.push_back(sprite->SharedTexture());
        }
    }
    return textures;
}

} // namespace Platform
