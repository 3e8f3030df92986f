#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace Platform
{

enum class FontWeight
{
    Regular,
    Bold,
};

enum class FontSlant
{
    Upright,
    Italic,
};

// The game's typefaces (DejaVu Sans and DejaVu Sans Bold, which have the suit signs), opened
// once per pixel size and kept.
class Fonts
{
public:
    static constexpr const char* RegularFile = "DejaVuSans.ttf";
    static constexpr const char* BoldFile = "DejaVuSans-Bold.ttf";

    // The folder that holds both font files. Throws std::runtime_error naming a missing file.
    explicit Fonts(std::string directory);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font at that size in pixels (at least 1); throws std::runtime_error when it cannot open.
    TTF_Font* Get(FontWeight weight, int pixelSize, FontSlant slant = FontSlant::Upright);
    // How many weight, size and slant combinations are open.
    std::size_t OpenCount() const { return _fonts.size(); }

private:
    std::string PathOf(FontWeight weight) const;

    std::string _directory;
    std::map<std::tuple<FontWeight, int, FontSlant>, TTF_Font*> _fonts;
};

} // namespace Platform
