#pragma once

#include "platform/graphics/Image.h"
#include "platform/graphics/Insets.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/Vec2.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace Platform
{

// How a sprite is cut from its picture.
struct SpriteOptions
{
    std::string Name;
    // Nine-slice border in picture pixels: the corners keep their size when a panel stretches.
    Insets Border;
    // Picture pixels per canvas unit: art drawn at twice the size for sharp high-DPI screens says 2.
    float PixelsPerUnit = 1.0f;
};

// A named region of a texture: a card face, an avatar, a panel with its nine-slice border.
// Other layers hold sprites as std::shared_ptr<const Platform::Sprite> without seeing SDL.
class Sprite
{
public:
    Sprite(std::shared_ptr<const Texture> texture, SDL_Rect source, SpriteOptions options = {});

    // A sprite over a whole new texture made from the picture.
    static std::shared_ptr<Sprite> FromImage(SDL_Renderer* renderer, const Image& image,
                                             SpriteOptions options = {});

    // The picture.
    const Texture& GetTexture() const { return *_texture; }
    const std::shared_ptr<const Texture>& SharedTexture() const { return _texture; }
    const SDL_Rect& Source() const { return _source; }

    // Description.
    const std::string& Name() const { return _options.Name; }
    const Insets& Border() const { return _options.Border; }
    bool HasBorder() const { return !_options.Border.IsZero(); }
    float PixelsPerUnit() const { return _options.PixelsPerUnit; }
    // The size the sprite has at its natural scale, in canvas units.
    Vec2 NaturalSize() const;
    // The nine-slice border in canvas units.
    Insets BorderUnits() const;

private:
    std::shared_ptr<const Texture> _texture;
    SDL_Rect _source;
    SpriteOptions _options;
};

} // namespace Platform
