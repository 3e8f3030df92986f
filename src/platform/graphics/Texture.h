#pragma once

#include "platform/graphics/Image.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>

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

    // The pixel format an opaque picture is best kept in for this renderer: the window's own
    // 32-bit format on the software renderer (a copy is then a plain copy of memory; between
    // formats it is converted pixel by pixel), ARGB8888 otherwise.
    static Uint32 OpaqueFormatFor(SDL_Renderer* renderer);

    Texture(SDL_Texture* texture, int width, int height, bool opaque = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* Handle() const { return _texture; }
    // Unique to this texture in the process and never given again (a texture made where a freed
    // one was may have its address, not its pixels): what tells frames apart that draw them.
    std::uint64_t Id() const { return _id; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Every pixel fully opaque: drawn without blending unless faded.
    bool IsOpaque() const { return _opaque; }
    // Chooses blending for one draw at the given opacity (0..255).
    void PrepareBlend(std::uint8_t alpha) const;

    // On SDL's software renderer the picture's own pixels (ARGB8888, Width() per row), read in
    // place from the texture's memory, so that upright copies are blended straight into the
    // window's pixels; empty elsewhere.
    std::span<const std::uint32_t> CpuPixels() const { return _cpuPixels; }
    // The memory the picture takes on the renderer, in bytes (four per pixel).
    std::size_t ByteSize() const { return static_cast<std::size_t>(_width) * _height * 4; }

    // A fresh identity for any picture whose pixels are not those of a texture: a render target
    // drawn into.
    static std::uint64_t NewId();

private:
    SDL_Texture* _texture;
    std::uint64_t _id;
    int _width;
    int _height;
    bool _opaque;
    std::span<const std::uint32_t> _cpuPixels;
};

} // namespace Platform
