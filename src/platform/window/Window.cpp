#include "platform/window/Window.h"

#include "platform/graphics/SurfacePtr.h"
#include "log/Log.h"
#include "platform/window/GraphicsDevice.h"
#include "platform/window/SoftwareRasteriser.h"

#include <SDL_image.h>

#include <stdexcept>

namespace Platform
{

namespace
{
std::runtime_error SdlError(const std::string& what)
{
    return std::runtime_error(what + ": " + SDL_GetError());
}
} // namespace

Window::Window(const WindowOptions& options)
{
    // A software renderer draws into the window's own surface; SDL would otherwise present that
    // surface through a GL texture of its own, which costs more than the drawing on a machine
    // without a GPU. (An explicit SDL_FRAMEBUFFER_ACCELERATION still wins.)
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (options.Renderer == RendererChoice::Software || (driver && SDL_strcasecmp(driver, "software") == 0))
    {
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
    // The game answers a phone's back button itself (a popup closes, the exit question opens), so
    // the system must not also finish the activity on it.
    SDL_SetHintWithPriority(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        throw SdlError("Cannot start the video system");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Mode == WindowMode::Fullscreen)
    {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    flags |= options.Mode == WindowMode::Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.Width, options.Height, flags);
    if (!_window)
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw SdlError("Cannot open the window");
    }
    SDL_SetWindowMinimumSize(_window, 480, 270);
    // Without a graphics card the GL driver draws on the processor, far slower than SDL's own
    // software renderer; unless the renderer was named, the game takes SDL's instead. Where no
    // graphics device is there at all, the GL driver is not even opened to ask.
    if (options.Renderer == RendererChoice::Automatic && driver == nullptr && !MayHaveGraphicsDevice())
    {
        Log::Info("No graphics device is present: the game draws with SDL's software renderer");
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
    else if (options.Renderer == RendererChoice::Automatic)
    {
        _renderer = SDL_CreateRenderer(_window, -1, options.VSync ? SDL_RENDERER_PRESENTVSYNC : 0);
        const std::string glName = driver == nullptr ? OpenGlRendererName(_renderer) : std::string();
        if (IsSoftwareRasteriser(glName))
        {
            Log::Info("The OpenGL driver \"{}\" draws on the processor: the game draws with SDL's software "
                      "renderer",
                      glName);
            SDL_DestroyRenderer(_renderer);
            _renderer = nullptr;
            SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        }
    }
    if (!_renderer)
    {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer)
    {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw SdlError("Cannot create a renderer");
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    UpdateTransform();
}

Window::~Window()
{
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::UpdateTransform()
{
    int pixelWidth = 0, pixelHeight = 0, pointWidth = 0, pointHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(_window, &pointWidth, &pointHeight);
    _transform = CanvasTransform::Fit({static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)},
                                      {static_cast<float>(pointWidth), static_cast<float>(pointHeight)});
}

int Window::RefreshRate() const
{
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(_window, &mode) == 0 ? mode.refresh_rate : 0;
}

void Window::SaveScreenshot(const std::string& path) const
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface || SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                         surface->pitch) != 0)
    {
        throw SdlError("Cannot read the window's pixels");
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0)
    {
        throw std::runtime_error("Cannot save " + path + ": " + IMG_GetError());
    }
}

} // namespace Platform
