/*
 * Recognises OpenGL drivers that draw on the processor by reading the driver's own name through
 * SDL and searching it for known fragments. An empty name matches none of them, so a renderer that
 * is not OpenGL is never taken for one.
 */
#include "platform/window/SoftwareRasteriser.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Platform
{

namespace
{
bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [](char a, char b) {
                           // std::tolower is undefined for negative values other than EOF, and
                           // char may be signed, hence the casts.
                           return std::tolower(static_cast<unsigned char>(a)) ==
                                  std::tolower(static_cast<unsigned char>(b));
                       }) != text.end();
}
} // namespace

bool IsSoftwareRasteriser(std::string_view glRendererName)
{
    constexpr std::array<std::string_view, 5> names{"llvmpipe", "softpipe", "swiftshader",
                                                    "software rasterizer", "gdi generic"};
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view name) { return ContainsIgnoringCase(glRendererName, name); });
}

std::string OpenGlRendererName(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    // Comparing six characters lets "opengl", "opengles" and "opengles2" through, while "software"
    // gives an empty name.
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::string_view(info.name).substr(0, 6) != "opengl")
    {
        return {};
    }
    // The renderer's context is current on this thread once the renderer exists.
    constexpr unsigned GlRenderer = 0x1F01;
    using GetString = const unsigned char*(SDLCALL*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GlRenderer) : nullptr;
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

} // namespace Platform
