#pragma once

#include "platform/graphics/SpriteAtlas.h"

#include "platform/graphics/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{

class Sprite;

// Sprites by name, for the views to look up what the art code drew at start-up ("Cards/Heart-Ace",
// "Avatars/3", ...). The registry shares ownership; a sprite stays valid while anyone holds it.
class SpriteRegistry
{
public:
    // Adding a name again replaces the earlier sprite.
    void Add(const std::string& name, std::shared_ptr<const Sprite> sprite);
    // Every sprite of the atlas under prefix + its own name.
    void AddAtlas(const SpriteAtlas& atlas, const std::string& prefix = {});
    // Drops the registry's hold on a sprite (nothing for an unknown name); the sprite, and its
    // texture when nothing else shares it, go once its last user lets go.
    void Remove(const std::string& name);

    // Look-up: Find gives null for an unknown name, Get throws std::out_of_range naming it.
    std::shared_ptr<const Sprite> Find(const std::string& name) const;
    std::shared_ptr<const Sprite> Get(const std::string& name) const;
    bool Has(const std::string& name) const { return _sprites.count(name) != 0; }
    std::vector<std::string> Names() const;
    // The textures behind the sprites, each counted once (an atlas page holds many sprites).
    std::vector<std::shared_ptr<const Texture>> Textures() const;

private:
    std::map<std::string, std::shared_ptr<const Sprite>> _sprites;
};

} // namespace Platform
