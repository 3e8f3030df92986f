/*
 * Opens SDL_ttf fonts on first request and keeps them in a map keyed by weight, size and slant.
 * Callers get raw pointers that the object still owns, so a font must not be used once its Fonts
 * object is gone.
 */
#include "platform/graphics/Fonts.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace Platform
{

Fonts::Fonts(std::string directory) : _directory(std::move(directory))
{
    // Checked before TTF_Init because a constructor that throws never runs the destructor, which
    // would leave that call unpaired.
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold})
    {
        if (!std::filesystem::exists(PathOf(weight)))
        {
            throw std::runtime_error("The font file " + PathOf(weight) + " is missing");
        }
    }
    // TTF_Init counts its callers, so every Fonts object pairs it with its own TTF_Quit.
    if (TTF_Init() != 0)
    {
        throw std::runtime_error(std::string("Cannot start the font renderer: ") + TTF_GetError());
    }
}

Fonts::~Fonts()
{
    // The fonts are closed while the library is still running, so TTF_Quit comes last.
    for (auto& entry : _fonts)
    {
        TTF_CloseFont(entry.second);
    }
    TTF_Quit();
}

TTF_Font* Fonts::Get(FontWeight weight, int pixelSize, FontSlant slant)
{
    // Clamping before the key is built makes sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    const auto key = std::make_tuple(weight, pixelSize, slant);
    const auto found = _fonts.find(key);
    if (found != _fonts.end())
    {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(PathOf(weight).c_str(), pixelSize);
    if (!font)
    {
        throw std::runtime_error("Cannot open the font " + PathOf(weight) + ": " + TTF_GetError());
    }
    // The style belongs to the opened font itself, so upright and italic need separate handles and
    // slant is part of the key.
    if (slant == FontSlant::Italic)
    {
        TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    }
    _fonts.emplace(key, font);
    return font;
}

std::string Fonts::PathOf(FontWeight weight) const
{
    return (std::filesystem::path(_directory) / (weight == FontWeight::Bold ? BoldFile : RegularFile))
        .string();
}

} // namespace Platform
