#pragma once

#include "platform/graphics/Rect.h"
#include "platform/graphics/TextStyle.h"
#include "platform/graphics/Texture.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace Platform::UI
{

class DrawContext;

// A text with its style, drawn inside a box and kept as a texture until the text, the style or
// the pixel size changes. Labels and text inputs draw their text with it.
class TextBlock
{
public:
    const std::string& Text() const { return _text; }
    // False when nothing changed.
    bool SetText(std::string text);
    const TextStyle& Style() const { return _style; }
    bool SetStyle(const TextStyle& style);
    // The text without rich-text tags.
    std::string PlainText() const;

    // Draws inside `box` (local units), shifted sideways by `scroll` units.
    void Draw(DrawContext& context, const Rect& box, float scroll = 0.0f) const;
    // The size the text takes at a pixel scale of 1, in canvas units.
    Vec2 Measure(Fonts& fonts, float maxWidth) const;
    // The width of the first `bytes` bytes of a single-line plain text, in canvas units.
    float PrefixWidth(Fonts& fonts, std::size_t bytes) const;

private:
    struct Cache
    {
        SDL_Renderer* Renderer = nullptr;
        std::string Text;
        TextStyle Style;
        float PixelScale = 0.0f;
        float BoxWidth = 0.0f;
        float BoxHeight = 0.0f;
        std::shared_ptr<Texture> Image;
        Vec2 Size; // canvas units at the node's scale
    };

    std::string _text;
    TextStyle _style;
    mutable Cache _cache;
};

} // namespace Platform::UI
