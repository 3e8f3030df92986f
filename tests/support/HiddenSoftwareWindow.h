#pragma once

#include "platform/window/Window.h"

#include <cstdlib>

namespace TestSupport
{

// A hidden window of that size drawn by SDL's software renderer, on SDL's offscreen video driver
// unless the run names another.
inline Platform::WindowOptions HiddenSoftwareWindow(int width, int height)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Platform::WindowOptions options;
    options.Width = width;
    options.Height = height;
    options.Mode = Platform::WindowMode::Hidden;
    options.Renderer = Platform::RendererChoice::Software;
    options.VSync = false;
    return options;
}

} // namespace TestSupport
