#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Rect.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace Platform::UI
{

class DrawContext;

// A picture that is expensive to draw on SDL's software renderer — turned (a card leaning in the
// fan), stretched or shrunk (a nine-slice panel, a small card of the last trick), filled in part
// — drawn once at its size on the output into a texture of its own, then copied as it is each
// frame, which costs a fraction of drawing it. The cache is used only while the picture sits
// still in angle, size and look (it may move and fade): while it turns or grows it is drawn
// directly, and a frame after it stopped the cache is made. Tint and opacity apply at the copy.
class PictureCache
{
public:
    // What the picture's pixels depend on besides its position: who draws it, from what, how,
    // and the transform's turning and scaling.
    struct Key
    {
        SDL_Renderer* Renderer = nullptr;
        const void* Sprite = nullptr;
        Rect Local;
        int Look = 0;
        float Fill = 1.0f;
        float A = 0, B = 0, C = 0, D = 0;
        bool Opaque = false;

        bool operator==(const Key& other) const;
    };
    // Draws the picture with a context whose transform puts it in the cache, untinted.
    using DrawInto = std::function<void(DrawContext& target)>;

    PictureCache() = default;
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Draws the picture from the cache and returns true, or returns false when the caller must
    // draw it directly this frame. The key's transform part is the context's. A recording
    // context notes the same choice without making, changing or freeing the cache.
    bool Draw(DrawContext& context, Key key, const Color& tint, const DrawInto& draw);

    bool HasTexture() const { return _cached != nullptr || !_pixels.empty(); }
    // The memory the cached picture takes, in bytes (four per pixel).
    std::size_t ByteSize() const
    {
        return HasTexture() ? static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4 : 0;
    }

private:
    bool Build(DrawContext& context, const DrawInto& draw);
    void Release();

    Key _key;
    bool _hasKey = false;
    SDL_Texture* _cached = nullptr;
    // The cache's pixels (ARGB8888) when they can be blended straight into the window's pixels;
    // the texture then goes.
    std::vector<std::uint32_t> _pixels;
    // The cached pixels' identity, new each time they are made.
    std::uint64_t _id = 0;
    // Where the cache's top-left corner sits relative to the transform's origin, and its size.
    float _offsetX = 0.0f;
    float _offsetY = 0.0f;
    int _width = 0;
    int _height = 0;
};

} // namespace Platform::UI
