#include "platform/os/ExecutableFolder.h"

#include <SDL.h>

namespace Platform
{

std::optional<std::filesystem::path> ExecutableFolder()
{
    // SDL knows how each system tells it (/proc/self/exe, the bundle, the module's file name).
    char* path = SDL_GetBasePath();
    if (!path)
    {
        return std::nullopt;
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

} // namespace Platform
