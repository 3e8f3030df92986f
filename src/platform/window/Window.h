#pragma once

#include "platform/graphics/CanvasTransform.h"

#include <SDL.h>

#include <string>

namespace Platform
{

enum class RendererChoice
{
    Automatic, // accelerated when available, else software (SDL_RENDER_DRIVER still decides first)
    Software,
};

enum class WindowMode
{
    Windowed,
    Fullscreen, // borderless, the desktop's size
    Hidden,     // tests and benchmarks that never show it
};

struct WindowOptions
{
    std::string Title = "Belote";
    int Width = 1280;
    int Height = 720;
    WindowMode Mode = WindowMode::Windowed;
    RendererChoice Renderer = RendererChoice::Automatic;
    bool VSync = true;
};

// The game's one window and its renderer: resizable, high-DPI aware, showing the 1920 x 1080
// canvas scaled to fit with letterbox bars. Throws std::runtime_error with SDL's reason when the
// window or renderer cannot be made.
class Window
{
public:
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    Uint32 Id() const { return SDL_GetWindowID(_window); }
    bool IsSoftwareRenderer() const { return _software; }

    // Where the canvas sits; recomputed after a resize or a move to a screen of another density.
    const CanvasTransform& Transform() const { return _transform; }
    void UpdateTransform();

    void Present() const { SDL_RenderPresent(_renderer); }
    // The last presented picture, for screenshots (PNG through SDL_image).
    void SaveScreenshot(const std::string& path) const;
    // The refresh rate of the display the window is on, in hertz; 0 when the display does not say.
    int RefreshRate() const;

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _software = false;
    CanvasTransform _transform;
};

} // namespace Platform
