/*
 * Takes one count on SDL's video and event subsystems and gives it back on destruction; both calls
 * must name the same flags, or SDL's counts no longer balance.
 */
#include "platform/window/VideoSystem.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace Platform
{

VideoSystem::VideoSystem()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        throw std::runtime_error(std::string("Cannot start the video system: ") + SDL_GetError());
    }
}

VideoSystem::~VideoSystem()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 VideoSystem::DesktopSize()
{
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
    {
        return {};
    }
    return {static_cast<float>(mode.w), static_cast<float>(mode.h)};
}

} // namespace Platform
