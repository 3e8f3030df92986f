/*
 * Draws rectangles, textures and triangles through SDL, or straight into the window's pixels where
 * that applies, using the transform and opacity last given to SetNode. A drawing call first
 * settles how it will draw, then notes its values in the digest if there is one, and stops there
 * when recording. The notes must therefore describe the same choices as the drawing code after
 * them. Clips are kept on a stack in pixels, and each change is both noted and passed on to the
 * renderer.
 */
#include "platform/ui/DrawContext.h"

#include "platform/ui/WindowPixels.h"

#include <cmath>
#include <cstdint>

namespace Platform::UI
{

namespace
{
SDL_Color ToSdl(const Color& color)
{
    return {color.R8(), color.G8(), color.B8(), color.A8()};
}

// What each noted drawing is, so that different drawings with equal values differ.
enum Note : std::uint64_t
{
    FillNote = 0xF111,
    FillPixelsNote,
    CopyNote,
    CopyPixelsNote,
    TrianglesNote,
    ClipNote,
};

// Rounds outwards so that partly covered pixels are included: X = 10.3 with a width of 5.2 ends at
// 15.5 and gives left 10, width 6. An inverted rectangle becomes an empty one.
SDL_Rect ToPixelRect(const Rect& rect)
{
    const int left = static_cast<int>(std::floor(rect.X));
    const int top = static_cast<int>(std::floor(rect.Y));
    const int right = static_cast<int>(std::ceil(rect.Right()));
    const int bottom = static_cast<int>(std::ceil(rect.Bottom()));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
} // namespace

DrawContext::DrawContext(SDL_Renderer* renderer, Fonts* fonts, float canvasScale, Rect clipPixels,
                         FrameDigest* digest, DrawPass pass)
    : _renderer(renderer), _fonts(fonts), _canvasScale(canvasScale), _digest(digest), _pass(pass),
      _clip(clipPixels), _canvas(clipPixels), _window(clipPixels)
{
    SDL_RendererInfo info{};
    // A null renderer or a failed query counts as not software, which rules out direct fills and
    // whole-pixel notes.
    _software =
        renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (_software)
    {
        // The cut to whole pixels is made after SDL's own scale and viewport offset; with none
        // set, on the values given.
        float scaleX = 1.0f, scaleY = 1.0f;
        SDL_Rect viewport{};
        SDL_RenderGetScale(renderer, &scaleX, &scaleY);
        SDL_RenderGetViewport(renderer, &viewport);
        _wholePixels = scaleX == 1.0f && scaleY == 1.0f && viewport.x == 0 && viewport.y == 0;
    }
    // Gives the renderer the starting clip, replacing whatever an earlier user of it had set.
    ApplyClip();
}

SDL_Surface* DrawContext::WritablePixels() const
{
    if (!IsRecording())
    {
        return WindowPixels::Writable(_renderer);
    }
    // While recording, the surface is looked up once and kept. The separate flag makes a null
    // result count as looked up too.
    if (!_surfaceLooked)
    {
        _recordedSurface = WindowPixels::Surface(_renderer);
        _surfaceLooked = true;
    }
    return _recordedSurface;
}

void DrawContext::NoteDestination(const SDL_FRect& to) const
{
    // Where the renderer cuts positions to whole pixels, the note is cut in the same way: x = 10.2
    // and x = 10.7 draw alike and so must give the same digest. Callers check that there is a
    // digest first.
    if (_wholePixels)
    {
        _digest->Add(SDL_Rect{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w),
                              static_cast<int>(to.h)});
    }
    else
    {
        _digest->Add(to);
    }
}

void DrawContext::NoteColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) const
{
    // Packs the four bytes into one number, red highest: (255, 0, 0, 128) becomes 0xFF000080.
    _digest->Add(static_cast<std::uint64_t>(r) << 24 | static_cast<std::uint64_t>(g) << 16 |
                 static_cast<std::uint64_t>(b) << 8 | a);
}

void DrawContext::SetNode(const Affine& transform, float alpha)
{
    // Replaces the earlier transform and opacity rather than combining with them, so the caller
    // passes the node's final values.
    _transform = transform;
    _alpha = alpha;
}

void DrawContext::FillRect(const Rect& local, const Color& color)
{
    const Color tint = color.WithAlpha(color.A * _alpha);
    if (tint.A8() == 0 || local.IsEmpty())
    {
        return;
    }
    if (_transform.IsAxisAligned())
    {
        const Rect box = _transform.Bounds(local);
        // Must come before the notes below: when it returns true it has noted and handled the fill
        // itself, and when it returns false it has noted nothing.
        if (tint.A8() < 255 && BlendIntoWindowSurface(box, tint))
        {
            return;
        }
        const SDL_FRect target{box.X, box.Y, box.W, box.H};
        // A fully opaque fill simply overwrites what is there, so it needs no blending.
        const SDL_BlendMode blend = tint.A8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (_digest)
        {
            _digest->Add(std::uint64_t{FillNote});
            NoteDestination(target);
            NoteColor(tint.R8(), tint.G8(), tint.B8(), tint.A8());
            _digest->Add(static_cast<int>(blend));
        }
        if (IsRecording())
        {
            return;
        }
        SDL_SetRenderDrawBlendMode(_renderer, blend);
        SDL_SetRenderDrawColor(_renderer, tint.R8(), tint.G8(), tint.B8(), tint.A8());
        SDL_RenderFillRectF(_renderer, &target);
        return;
    }
    // A turned rectangle becomes two triangles sharing a diagonal. The original colour is passed,
    // not tint, because DrawTriangles applies the node's opacity itself; an opacity of 0.5 would
    // otherwise count twice and give 0.25.
    DrawTriangles(nullptr,
                  {{{local.X, local.Y}, {}, {0, 0}},
                   {{local.Right(), local.Y}, {}, {1, 0}},
                   {{local.Right(), local.Bottom()}, {}, {1, 1}},
                   {{local.X, local.Y}, {}, {0, 0}},
                   {{local.Right(), local.Bottom()}, {}, {1, 1}},
                   {{local.X, local.Bottom()}, {}, {0, 1}}},
                  color);
}

void DrawContext::DrawTexture(const Texture& texture, const SDL_FRect& source, const Rect& local,
                              const Color& tint)
{
    const Color color = tint.WithAlpha(tint.A * _alpha);
    if (color.A8() == 0 || local.IsEmpty() || source.w <= 0.0f || source.h <= 0.0f)
    {
        return;
    }
    if (_transform.IsAxisAligned())
    {
        Rect box = _transform.Bounds(local);
        // A picture drawn at its own pixel size lands on whole pixels, so text stays sharp.
        if (std::abs(box.W - source.w) < 0.5f && std::abs(box.H - source.h) < 0.5f)
        {
            // A 100 by 30 source whose box is 99.8 by 30.2 at (10.4, 20.6) is drawn at (10, 21) in
            // exactly 100 by 30.
            box = {std::round(box.X), std::round(box.Y), source.w, source.h};
        }
        // At least one pixel is taken each way, so a source slice 0.3 wide still draws something.
        const SDL_Rect from{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                            std::max(1, static_cast<int>(std::lround(source.w))),
                            std::max(1, static_cast<int>(std::lround(source.h)))};
        // Exact comparison works because the snap above copies the source size into the box.
        const bool unscaled = box.W == source.w && box.H == source.h;
        // Direct blending needs a kept copy of the texture's pixels and a source rectangle that
        // does not run past its right or bottom edge, which would read outside that copy. Copy
        // mode takes the SDL path below.
        if (unscaled && !_copyMode && !texture.CpuPixels().empty() && from.x + from.w <= texture.Width() &&
            from.y + from.h <= texture.Height())
        {
            if (SDL_Surface* surface = WritablePixels())
            {
                const int x = static_cast<int>(std::lround(box.X));
                const int y = static_cast<int>(std::lround(box.Y));
                if (_digest)
                {
                    _digest->Add(std::uint64_t{CopyPixelsNote});
                    _digest->Add(texture.Id());
                    _digest->Add(from);
                    // Only the position is noted, since the size already went in with the source
                    // rectangle.
                    _digest->Add(SDL_Rect{x, y, 0, 0});
                    NoteColor(color.R8(), color.G8(), color.B8(), color.A8());
                }
                if (IsRecording())
                {
                    return;
                }
                // Rows are stored one after another: pixel (3, 2) of a texture 64 wide is at index
                // 2 * 64 + 3 = 131. Widening y first keeps the product from overflowing an int.
                const std::uint32_t* pixels = texture.CpuPixels().data() +
                                              static_cast<std::ptrdiff_t>(from.y) * texture.Width() + from.x;
                // Writing to the surface bypasses the renderer's clip rectangle, so the clip is
                // passed along.
                WindowPixels::Blend(*surface, pixels, texture.Width(), from.w, from.h, x, y, PixelClip(),
                                    color, texture.IsOpaque());
                return;
            }
        }
        const SDL_FRect to{box.X, box.Y, box.W, box.H};
        if (_digest)
        {
            _digest->Add(std::uint64_t{CopyNote});
            _digest->Add(texture.Id());
            _digest->Add(from);
            NoteDestination(to);
            NoteColor(color.R8(), color.G8(), color.B8(), color.A8());
            _digest->Add(static_cast<int>(BlendFor(texture, color.A8())));
        }
        if (IsRecording())
        {
            return;
        }
        // Colour and alpha modulation stay with the SDL texture between draws, so both are set
        // before each copy.
        SDL_SetTextureColorMod(texture.Handle(), color.R8(), color.G8(), color.B8());
        SDL_SetTextureAlphaMod(texture.Handle(), color.A8());
        PrepareBlend(texture, color.A8());
        SDL_RenderCopyF(_renderer, texture.Handle(), &from, &to);
        return;
    }
    const float width = static_cast<float>(texture.Width());
    const float height = static_cast<float>(texture.Height());
    // SDL_RenderGeometry takes texture coordinates as fractions of the size: a source 64 wide at x
    // = 32 in a texture 256 wide runs from 0.125 to 0.375.
    const float u0 = source.x / width, v0 = source.y / height;
    const float u1 = (source.x + source.w) / width, v1 = (source.y + source.h) / height;
    DrawTriangles(&texture,
                  {{{local.X, local.Y}, {}, {u0, v0}},
                   {{local.Right(), local.Y}, {}, {u1, v0}},
                   {{local.Right(), local.Bottom()}, {}, {u1, v1}},
                   {{local.X, local.Y}, {}, {u0, v0}},
                   {{local.Right(), local.Bottom()}, {}, {u1, v1}},
                   {{local.X, local.Bottom()}, {}, {u0, v1}}},
                  tint);
}

void DrawContext::DrawTriangles(const Texture* texture, std::vector<SDL_Vertex> vertices, const Color& tint)
{
    const SDL_Color color = ToSdl(tint.WithAlpha(tint.A * _alpha));
    if (color.a == 0 || vertices.empty())
    {
        return;
    }
    // The vertices arrive in the node's local space and are changed in place, which is why they
    // are taken by value. Any colour they carried is overwritten.
    for (SDL_Vertex& vertex : vertices)
    {
        const Vec2 point = _transform.Apply({vertex.position.x, vertex.position.y});
        vertex.position = {point.X, point.Y};
        vertex.color = color;
    }
    SDL_Texture* handle = texture ? texture->Handle() : nullptr;
    if (_digest)
    {
        // Triangles are placed to the fraction of a pixel on every renderer.
        _digest->Add(std::uint64_t{TrianglesNote});
        _digest->Add(texture ? texture->Id() : std::uint64_t{0});
        NoteColor(color.r, color.g, color.b, color.a);
        _digest->Add(texture ? static_cast<int>(BlendFor(*texture, color.a))
                             : static_cast<int>(_copyMode ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND));
        for (const SDL_Vertex& vertex : vertices)
        {
            _digest->Add(
                SDL_FRect{vertex.position.x, vertex.position.y, vertex.tex_coord.x, vertex.tex_coord.y});
        }
    }
    if (IsRecording())
    {
        return;
    }
    if (handle)
    {
        // The vertices already carry the tint and opacity, so modulation left over from
        // DrawTexture must be reset or it would colour them a second time.
        SDL_SetTextureColorMod(handle, 255, 255, 255);
        SDL_SetTextureAlphaMod(handle, 255);
        PrepareBlend(*texture, color.a);
    }
    else
    {
        SDL_SetRenderDrawBlendMode(_renderer, _copyMode ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(_renderer, handle, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    if (handle && _copyMode)
    {
        texture->PrepareBlend(255);
    }
}

SDL_BlendMode DrawContext::BlendFor(const Texture& texture, std::uint8_t alpha) const
{
    // Blending is skipped in copy mode, or when an opaque texture is drawn at full alpha. Full
    // alpha alone is not enough, as the texture may have transparent pixels of its own.
    return _copyMode || (texture.IsOpaque() && alpha == 255) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

void DrawContext::PrepareBlend(const Texture& texture, std::uint8_t alpha) const
{
    if (_copyMode)
    {
        SDL_SetTextureBlendMode(texture.Handle(), SDL_BLENDMODE_NONE);
        return;
    }
    texture.PrepareBlend(alpha);
}

void DrawContext::PushClip(const Rect& pixels)
{
    _clipStack.push_back(_clip);
    // Intersecting means a nested clip can only narrow the current one. The rectangle is in pixels
    // and does not go through the node's transform.
    _clip = _clip.Intersection(pixels);
    ApplyClip();
}

bool DrawContext::PushWindowClip()
{
    // Widening to the window is allowed only while the clip is still the whole canvas, so it
    // cannot escape a narrower clip. On false nothing was pushed, and the caller must not call
    // PopClip for it.
    if (_clip != _canvas)
    {
        return false;
    }
    _clipStack.push_back(_clip);
    _clip = _window;
    ApplyClip();
    return true;
}

void DrawContext::PopClip()
{
    // A pop without a matching push leaves the clip as it is.
    if (_clipStack.empty())
    {
        return;
    }
    _clip = _clipStack.back();
    _clipStack.pop_back();
    ApplyClip();
}

bool DrawContext::BlendIntoWindowSurface(const Rect& pixels, const Color& tint)
{
    // Worth it for a dimmer, not for a small rectangle.
    constexpr float LargeArea = 256.0f * 256.0f;
    // The limit is 65536 pixels: a 1280 by 720 dimmer passes with 921600, a 200 by 200 box with
    // 40000 goes through SDL.
    if (!_software || pixels.W * pixels.H < LargeArea)
    {
        return false;
    }
    SDL_Surface* surface = WritablePixels();
    if (!surface)
    {
        return false;
    }
    // Nothing else limits a direct write, so the area is cut to the clip and to the surface's own
    // bounds.
    const SDL_Rect area = ToPixelRect(pixels.Intersection(_clip).Intersection(
        {0.0f, 0.0f, static_cast<float>(surface->w), static_cast<float>(surface->h)}));
    if (_digest)
    {
        _digest->Add(std::uint64_t{FillPixelsNote});
        _digest->Add(area);
        NoteColor(tint.R8(), tint.G8(), tint.B8(), tint.A8());
    }
    if (area.w > 0 && area.h > 0 && !IsRecording())
    {
        WindowPixels::Fill(*surface, area, tint);
    }
    // True also when recording or when the clipped area is empty: the fill has been dealt with,
    // and the caller must not draw it again.
    return true;
}

SDL_Rect DrawContext::PixelClip() const
{
    return ToPixelRect(_clip);
}

void DrawContext::ApplyClip() const
{
    const SDL_Rect clip = ToPixelRect(_clip);
    if (_digest)
    {
        // Clips are noted too, because the same drawings under another clip give a different
        // picture.
        _digest->Add(std::uint64_t{ClipNote});
        _digest->Add(clip);
    }
    if (!IsRecording())
    {
        SDL_RenderSetClipRect(_renderer, &clip);
    }
}

} // namespace Platform::UI
