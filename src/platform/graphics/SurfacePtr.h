#pragma once

#include <SDL.h>

#include <memory>

namespace Platform
{

struct SurfaceDeleter
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// An SDL surface with its owner.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace Platform
