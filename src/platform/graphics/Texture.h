#pragma once

#include "platform/graphics/Image.h"

#include <SDL.h>

#include <memory>

namespace Platform
{

// A picture on the renderer. Made from one of our images (straight-alpha ARGB) or a surface;
// a fully opaque picture is drawn without blending, which is much cheaper on the software renderer.
class Texture
{
public:
    // Throws std::runtime_error with SDL's reason when the texture cannot be made.
    static std::shared_ptr<Texture> FromImage(SDL_Renderer* renderer, const Image& image);
    static std::shared_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface);

    Texture(SDL_Texture* texture, int width, int height, bool opaque = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* Handle() const { return _texture; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Every pixel fully opaque: drawn without blending unless faded.
    bool IsOpaque() const { return _opaque; }
    // Chooses blending for one draw at the given opacity (0..255).
    void PrepareBlend(std::uint8_t alpha) const;

private:
    SDL_Texture* _texture;
    int _width;
    int _height;
    bool _opaque;
};

} // namespace Platform
