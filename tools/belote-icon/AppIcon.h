#pragma once

#include <cairo.h>

#include <filesystem>

namespace Tools
{

// The application icon for menus and launchers: the game's logo on a rounded tile of table felt,
// drawn by the game's own art code so that the icon and the loading screen show one logo.
class AppIcon
{
public:
    // Draws the icon into a context whose user space is a square of `size` units.
    static void Draw(cairo_t* cr, double size);

    // Writes the icon as a square PNG of `pixels` pixels, or as a scalable SVG picture.
    static void WritePng(const std::filesystem::path& file, int pixels);
    static void WriteSvg(const std::filesystem::path& file);
};

} // namespace Tools
