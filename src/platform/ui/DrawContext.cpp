#include "platform/ui/DrawContext.h"

#include <cmath>

namespace Platform::UI
{

namespace
{
SDL_Color ToSdl(const Color& color) { return {color.R8(), color.G8(), color.B8(), color.A8()}; }

SDL_Rect ToPixelRect(const Rect& rect)
{
    const int left = static_cast<int>(std::floor(rect.X));
    const int top = static_cast<int>(std::floor(rect.Y));
    const int right = static_cast<int>(std::ceil(rect.Right()));
    const int bottom = static_cast<int>(std::ceil(rect.Bottom()));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
} // namespace

DrawContext::DrawContext(SDL_Renderer* renderer, Fonts* fonts, float canvasScale, Rect clipPixels)
    : _renderer(renderer), _fonts(fonts), _canvasScale(canvasScale), _clip(clipPixels)
{
    ApplyClip();
}

void DrawContext::SetNode(const Affine& transform, float alpha)
{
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
        const SDL_FRect target{box.X, box.Y, box.W, box.H};
        SDL_SetRenderDrawBlendMode(_renderer, tint.A8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, tint.R8(), tint.G8(), tint.B8(), tint.A8());
        SDL_RenderFillRectF(_renderer, &target);
        return;
    }
    DrawTriangles(nullptr,
                  {{{local.X, local.Y}, {}, {0, 0}},
                   {{local.Right(), local.Y}, {}, {1, 0}},
                   {{local.Right(), local.Bottom()}, {}, {1, 1}},
                   {{local.X, local.Y}, {}, {0, 0}},
                   {{local.Right(), local.Bottom()}, {}, {1, 1}},
                   {{local.X, local.Bottom()}, {}, {0, 1}}},
                  color);
}

void DrawContext::DrawTexture(const Texture& texture, const SDL_FRect& source, const Rect& local, const Color& tint)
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
            box = {std::round(box.X), std::round(box.Y), source.w, source.h};
        }
        const SDL_Rect from{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                            std::max(1, static_cast<int>(std::lround(source.w))),
                            std::max(1, static_cast<int>(std::lround(source.h)))};
        const SDL_FRect to{box.X, box.Y, box.W, box.H};
        SDL_SetTextureColorMod(texture.Handle(), color.R8(), color.G8(), color.B8());
        SDL_SetTextureAlphaMod(texture.Handle(), color.A8());
        texture.PrepareBlend(color.A8());
        SDL_RenderCopyF(_renderer, texture.Handle(), &from, &to);
        return;
    }
    const float width = static_cast<float>(texture.Width());
    const float height = static_cast<float>(texture.Height());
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
    for (SDL_Vertex& vertex : vertices)
    {
        const Vec2 point = _transform.Apply({vertex.position.x, vertex.position.y});
        vertex.position = {point.X, point.Y};
        vertex.color = color;
    }
    SDL_Texture* handle = texture ? texture->Handle() : nullptr;
    if (handle)
    {
        SDL_SetTextureColorMod(handle, 255, 255, 255);
        SDL_SetTextureAlphaMod(handle, 255);
        texture->PrepareBlend(color.a);
    }
    else
    {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(_renderer, handle, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void DrawContext::PushClip(const Rect& pixels)
{
    _clipStack.push_back(_clip);
    _clip = _clip.Intersection(pixels);
    ApplyClip();
}

void DrawContext::PopClip()
{
    if (_clipStack.empty())
    {
        return;
    }
    _clip = _clipStack.back();
    _clipStack.pop_back();
    ApplyClip();
}

void DrawContext::ApplyClip() const
{
    const SDL_Rect clip = ToPixelRect(_clip);
    SDL_RenderSetClipRect(_renderer, &clip);
}

} // namespace Platform::UI
