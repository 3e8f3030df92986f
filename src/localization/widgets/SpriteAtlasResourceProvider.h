#pragma once

#include "localization/LocalizedSprite.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform
{
class SpriteAtlas;
}

namespace Localization
{

// The localized pictures of one atlas of the built-in resources ("LocalizationAtlas"): the atlas
// is loaded on the first request and kept; an address "LocalizationAtlas[flag_en]" is answered at
// once with the atlas sprite flag_en. Nothing else is cached (the atlas is the cache).
class SpriteAtlasResourceProvider final : public ISpriteResourceProvider
{
public:
    // Loads an atlas of the built-in resources by name; null (or a throw) when there is none.
    using AtlasLoader =
        std::function<std::shared_ptr<const Platform::SpriteAtlas>(const std::string& atlasName)>;

    SpriteAtlasResourceProvider(std::string atlasPath, AtlasLoader loader);

    // An address that is not "Atlas[sprite]", an atlas that cannot be loaded and a sprite the
    // atlas lacks each go to onFailed with a message naming it.
    void GetResourceByKey(const std::string& key, OnLoaded onLoaded, OnFailed onFailed) override;

private:
    std::string _atlasPath;
    AtlasLoader _loader;
    std::shared_ptr<const Platform::SpriteAtlas> _atlas;
};

} // namespace Localization
