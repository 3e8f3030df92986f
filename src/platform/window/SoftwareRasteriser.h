#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

namespace Platform
{

// Whether an OpenGL driver that names itself so draws on the processor (Mesa's llvmpipe and
// softpipe, SwiftShader, Windows' generic driver). Such a driver draws this game's 2D frames at many
// times the cost of SDL's own software renderer, and holds far more memory.
bool IsSoftwareRasteriser(std::string_view glRendererName);

// The name the renderer's OpenGL driver gives itself, or "" when the renderer is not an OpenGL one.
std::string OpenGlRendererName(SDL_Renderer* renderer);

} // namespace Platform
