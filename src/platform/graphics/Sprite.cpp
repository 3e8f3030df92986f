/*
 * Ties a rectangle of a shared texture to its options and converts its picture pixels to canvas
 * units by dividing by PixelsPerUnit.
 */
#include "platform/graphics/Sprite.h"

#include <utility>

namespace Platform
{

Sprite::Sprite(std::shared_ptr<const Texture> texture, SDL_Rect source, SpriteOptions options)
    : _texture(std::move(texture)), _source(source), _options(std::move(options))
{
    // Both size conversions divide by this value, so zero and negative input falls back to one
    // pixel per unit.
    if (_options.PixelsPerUnit <= 0.0f)
    {
        _options.PixelsPerUnit = 1.0f;
    }
}

std::shared_ptr<Sprite> Sprite::FromImage(SDL_Renderer* renderer, const Image& image, SpriteOptions options)
{
    auto texture = Texture::FromImage(renderer, image);
    // The source rectangle comes from the picture's own size, so it covers all of it.
    return std::make_shared<Sprite>(std::move(texture), SDL_Rect{0, 0, image.Width, image.Height},
                                    std::move(options));
}

// A 200 by 100 pixel region at 2 pixels per unit measures 100 by 50 units.
Vec2 Sprite::NaturalSize() const
{
    return Vec2{static_cast<float>(_source.w), static_cast<float>(_source.h)} / _options.PixelsPerUnit;
}

Insets Sprite::BorderUnits() const
{
    const float ppu = _options.PixelsPerUnit;
    const Insets& border = _options.Border;
    return {border.Left / ppu, border.Top / ppu, border.Right / ppu, border.Bottom / ppu};
}

} // namespace Platform
