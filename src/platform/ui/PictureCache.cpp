/*
 * Keeps a ready-drawn copy of a costly picture for as long as its look, scale and angle hold
 * still. Draw first compares the key: a changed key is only noted, and the next drawing with the
 * same key has Build render the picture into a texture, which may then be moved into plain pixels.
 * After that each drawing is one tinted copy at a rounded position. Draw returns true when the
 * picture is dealt with and false when the caller must draw it directly.
 */
#include "platform/ui/PictureCache.h"

#include "platform/graphics/Affine.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/WindowPixels.h"

#include <cmath>

namespace Platform::UI
{

namespace
{
// The tolerance is 0.0001 up to a size of 1 and grows with the value beyond it, so float noise in
// a recomputed transform does not throw the copy away.
bool Near(float a, float b)
{
    return std::abs(a - b) <= 1e-4f * std::max(1.0f, std::abs(a));
}

// The biggest picture worth a texture of its own (a full-screen felt at twice the density).
constexpr int MaxSide = 4096;
} // namespace

// The key holds no translation, so a picture that only slides across the screen keeps its copy.
bool PictureCache::Key::operator==(const Key& other) const
{
    return Renderer == other.Renderer && Sprite == other.Sprite && Local == other.Local &&
           Fill == other.Fill && Look == other.Look && Opaque == other.Opaque && Near(A, other.A) &&
           Near(B, other.B) && Near(C, other.C) && Near(D, other.D);
}

PictureCache::~PictureCache()
{
    Release();
}

bool PictureCache::Draw(DrawContext& context, Key key, const Color& tint, const DrawInto& draw)
{
    const Affine& transform = context.Transform();
    const bool recording = context.IsRecording();
    key.Renderer = context.Renderer();
    key.A = transform.A;
    key.B = transform.B;
    key.C = transform.C;
    key.D = transform.D;
    // A first sight ends here too, so a picture that changes on each frame never pays for a
    // texture. A recording pass must not store the key, or it would count as that first sight.
    if (!_hasKey || !(key == _key))
    {
        // Turning, growing or changing look: drawn directly until it stands still.
        if (!recording)
        {
            Release();
            _key = key;
            _hasKey = true;
        }
        return false;
    }
    if (!HasTexture())
    {
        if (recording)
        {
            // The cache is made when this is drawn: its pixels are not known before.
            context.Digest()->MarkUnknown();
            return true;
        }
        if (!Build(context, draw))
        {
            return false;
        }
    }
    // Tint and group opacity join only here, so fading a screen reuses the same copy.
    const Color color = tint.WithAlpha(tint.A * context.Alpha());
    if (color.A8() == 0)
    {
        return true;
    }
    const SDL_Rect to{static_cast<int>(std::lround(transform.Tx + _offsetX)),
                      static_cast<int>(std::lround(transform.Ty + _offsetY)), _width, _height};
    const bool blends = !_key.Opaque || color.A8() != 255;
    // The digest gets what decides the copied pixels: which copy, where, in what colour and how it
    // blends. An R, G, B, A of 255, 128, 0, 255 packs to 0xFF8000FF.
    if (FrameDigest* digest = context.Digest())
    {
        digest->Add(_id);
        digest->Add(to);
        digest->Add(static_cast<std::uint64_t>(color.R8()) << 24 |
                    static_cast<std::uint64_t>(color.G8()) << 16 |
                    static_cast<std::uint64_t>(color.B8()) << 8 | color.A8());
        digest->Add(blends);
    }
    if (!_pixels.empty())
    {
        SDL_Surface* surface = context.WritablePixels();
        if (recording)
        {
            if (!surface)
            {
                context.Digest()->MarkUnknown();
            }
            return true;
        }
        if (!surface)
        {
            // The pixels are useless without a surface to write to. The key stays, so the next
            // drawing can build again.
            Release();
            return false;
        }
        WindowPixels::Blend(*surface, _pixels.data(), _width, _width, _height, to.x, to.y,
                            context.PixelClip(), color, _key.Opaque);
        return true;
    }
    if (recording)
    {
        return true;
    }
    SDL_SetTextureColorMod(_cached, color.R8(), color.G8(), color.B8());
    SDL_SetTextureAlphaMod(_cached, color.A8());
    // An opaque upright picture is copied without blending, which is several times cheaper.
    SDL_SetTextureBlendMode(_cached, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopy(context.Renderer(), _cached, nullptr, &to);
    return true;
}

bool PictureCache::Build(DrawContext& context, const DrawInto& draw)
{
    SDL_Renderer* renderer = context.Renderer();
    // Build ends by setting the target back to the window, which would cut short a drawing already
    // under way into another texture.
    if (SDL_GetRenderTarget(renderer) != nullptr)
    {
        return false;
    }
    // The picture's box on the output, with a pixel of room on each side when it is turned.
    const Affine linear{_key.A, _key.B, _key.C, _key.D, 0.0f, 0.0f};
    const Rect bounds = linear.Bounds(_key.Local);
    const float margin = linear.IsAxisAligned() ? 0.0f : 1.0f;
    // Whole-pixel bounds: an upright box from 0 to 100.4 gives offset 0 and width 101; a turned
    // one with the same bounds gives offset -1 and width 103.
    _offsetX = std::floor(bounds.X) - margin;
    _offsetY = std::floor(bounds.Y) - margin;
    _width = static_cast<int>(std::ceil(bounds.Right() + margin) - _offsetX);
    _height = static_cast<int>(std::ceil(bounds.Bottom() + margin) - _offsetY);
    if (_width <= 0 || _height <= 0 || _width > MaxSide || _height > MaxSide)
    {
        return false;
    }
    const Uint32 format = _key.Opaque ? Texture::OpaqueFormatFor(renderer) : Uint32{SDL_PIXELFORMAT_ARGB8888};
    _cached = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, _width, _height);
    if (!_cached)
    {
        return false;
    }
    // A new id for each build keeps the digest from taking new contents for those of an earlier
    // copy.
    _id = Texture::NewId();
    if (SDL_SetRenderTarget(renderer, _cached) != 0)
    {
        Release();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    {
        DrawContext target(renderer, context.GetFonts(), context.CanvasScale(),
                           {0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)});
        target.SetCopyMode(true);
        Affine placed = linear;
        // Shifts the box to the texture's corner; Draw adds the same offsets back when it places
        // the copy. Opacity is 1 here because Draw applies the group's.
        placed.Tx = -_offsetX;
        placed.Ty = -_offsetY;
        target.SetNode(placed, 1.0f);
        draw(target);
    }
    // Kept as pixels when the window's pixels can take them directly: blending them there is
    // cheaper than SDL's copy of the texture.
    if (WindowPixels::BlendsFast && Texture::OpaqueFormatFor(renderer) == SDL_PIXELFORMAT_RGB888)
    {
        _pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
        // Zero means success, and then the texture is no longer needed; on failure the texture
        // stays and the pixels go, so only one form is kept.
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, _pixels.data(), _width * 4) ==
            0)
        {
            SDL_DestroyTexture(_cached);
            _cached = nullptr;
        }
        else
        {
            _pixels.clear();
        }
    }
    SDL_SetRenderTarget(renderer, nullptr);
    context.RestoreClip();
    return true;
}

// The key is left in place, and a second call finds nothing to free.
void PictureCache::Release()
{
    _pixels.clear();
    _pixels.shrink_to_fit();
    if (_cached)
    {
        SDL_DestroyTexture(_cached);
        _cached = nullptr;
    }
}

} // namespace Platform::UI
