#include "platform/graphics/Texture.h"

#include "platform/ui/WindowPixels.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace Platform
{

namespace
{
bool IsFullyOpaque(const Image& image)
{
    for (const std::uint32_t pixel : image.Pixels)
    {
        if ((pixel >> 24) != 0xFF)
        {
            return false;
        }
    }
    return true;
}

std::runtime_error TextureError(const char* what)
{
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// A software texture's own memory, rows packed one after the other; empty when its rows are
// padded. The software renderer's lock hands out that memory itself and its unlock leaves it be,
// so the memory stays the texture's picture for as long as the texture lives and is not updated.
std::span<const std::uint32_t> PixelsInPlace(SDL_Texture* texture, int width, int height)
{
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
    {
        return {};
    }
    SDL_UnlockTexture(texture);
    if (pixels == nullptr || pitch != width * 4)
    {
        return {};
    }
    return {static_cast<const std::uint32_t*>(pixels), static_cast<std::size_t>(width) * height};
}
} // namespace

std::shared_ptr<Texture> Texture::FromImage(SDL_Renderer* renderer, const Image& image)
{
    if (image.IsEmpty() || image.Pixels.size() < static_cast<std::size_t>(image.Width) * image.Height)
    {
        throw std::runtime_error("Cannot make a texture from an empty or truncated image");
    }
    const bool opaque = IsFullyOpaque(image);
    // The pixels are ARGB8888; the window's XRGB8888 reads the same memory, its top byte unused.
    const Uint32 format = opaque ? OpaqueFormatFor(renderer) : Uint32{SDL_PIXELFORMAT_ARGB8888};
    // On the software renderer the texture is a plain surface whose memory holds the image as it
    // is: made streaming, that memory can be read in place instead of keeping a second copy.
    const bool readsInPlace =
        UI::WindowPixels::BlendsFast && OpaqueFormatFor(renderer) == SDL_PIXELFORMAT_RGB888;
    SDL_Texture* texture = SDL_CreateTexture(
        renderer, format, readsInPlace ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, image.Width,
        image.Height);
    if (!texture)
    {
        throw TextureError("Cannot create a texture");
    }
    auto result = std::make_shared<Texture>(texture, image.Width, image.Height, opaque);
    if (SDL_UpdateTexture(texture, nullptr, image.Pixels.data(), image.Width * 4) != 0)
    {
        throw TextureError("Cannot fill a texture");
    }
    result->PrepareBlend(255);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (readsInPlace)
    {
        result->_cpuPixels = PixelsInPlace(texture, image.Width, image.Height);
    }
    return result;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface)
{
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture)
    {
        throw TextureError("Cannot create a texture from a surface");
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_shared<Texture>(texture, surface->w, surface->h);
}

Texture::Texture(SDL_Texture* texture, int width, int height, bool opaque)
    : _texture(texture), _id(NewId()), _width(width), _height(height), _opaque(opaque)
{
}

std::uint64_t Texture::NewId()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

Uint32 Texture::OpaqueFormatFor(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0)
    {
        return SDL_PIXELFORMAT_ARGB8888;
    }
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    return format == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
}

void Texture::PrepareBlend(std::uint8_t alpha) const
{
    SDL_SetTextureBlendMode(_texture, _opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

Texture::~Texture()
{
    SDL_DestroyTexture(_texture);
}

} // namespace Platform
