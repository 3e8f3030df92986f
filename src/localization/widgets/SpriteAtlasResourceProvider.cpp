/*
 * Answers a sprite request in three steps: parse the address, load the atlas if none is held yet,
 * and look the sprite up in it. Every path that returns has called one of the two callbacks first,
 * so the caller has its answer by then.
 */
#include "localization/widgets/SpriteAtlasResourceProvider.h"

#include "localization/AtlasSpriteAddress.h"
#include "platform/graphics/SpriteAtlas.h"

#include <exception>

namespace Localization
{

SpriteAtlasResourceProvider::SpriteAtlasResourceProvider(std::string atlasPath, AtlasLoader loader)
    : _atlasPath(std::move(atlasPath)), _loader(std::move(loader))
{
}

void SpriteAtlasResourceProvider::GetResourceByKey(const std::string& key, OnLoaded onLoaded,
                                                   OnFailed onFailed)
{
    const auto address = AtlasSpriteAddress::Parse(key);
    if (!address)
    {
        onFailed("\"" + key + "\" is not a sprite address of the form Atlas[sprite]");
        return;
    }
    // A failed load leaves _atlas null, so the next request tries the loader again.
    if (!_atlas)
    {
        try
        {
            // An empty loader counts as a missing atlas; calling it would throw
            // std::bad_function_call.
            _atlas = _loader ? _loader(_atlasPath) : nullptr;
        }
        catch (const std::exception& error)
        {
            onFailed("The sprite atlas " + _atlasPath + " cannot be loaded: " + error.what());
            return;
        }
        if (!_atlas)
        {
            onFailed("There is no sprite atlas " + _atlasPath);
            return;
        }
    }
    const auto sprite = _atlas->Find(address->SpriteName);
    if (!sprite)
    {
        onFailed("The sprite atlas " + _atlasPath + " has no sprite " + address->SpriteName);
        return;
    }
    onLoaded(sprite);
}

} // namespace Localization
