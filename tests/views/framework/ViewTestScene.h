#pragma once

// A headless scene for view tests: a hidden window on SDL's software renderer, the frame loop on
// a virtual clock, the view templates, the art registry and the game's real texts. Tests build
// views, tap their buttons, press the back key, step the clock and save screenshots.
//
// Run the test binaries with SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
// SDL_RENDER_DRIVER=software (the test presets set them; this header sets them too when unset).

#include "common/MainThreadDispatcher.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationInstaller.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/VirtualClock.h"
#include "platform/system/Lifecycle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TemplateRegistry.h"
#include "platform/window/Window.h"
#include "views/framework/ViewContext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace ViewTest
{

inline Platform::WindowOptions HeadlessWindow()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    Platform::WindowOptions options;
    options.Width = 1920;
    options.Height = 1080;
    options.Mode = Platform::WindowMode::Hidden;
    options.Renderer = Platform::RendererChoice::Software;
    options.VSync = false;
    return options;
}

// Where tests put their pictures: build/<dir>/test-output.
inline std::string OutputPath(const std::string& fileName)
{
    std::filesystem::create_directories(BELOTE_TEST_OUTPUT_DIR);
    return std::string(BELOTE_TEST_OUTPUT_DIR) + "/" + fileName;
}

// The game's own tables, from the build's asset folder.
inline Localization::LocalizationInstallSettings BuiltInTexts()
{
    Localization::LocalizationInstallSettings settings;
    settings.location = Localization::LocalizationResourceLocation::ResourcesFolder;
    settings.AssetFolder = BELOTE_ASSET_DIR;
    return settings;
}

class ViewTestScene
{
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    ViewTestScene()
        : window(HeadlessWindow()), fonts(std::string(BELOTE_ASSET_DIR) + "/fonts"), stage(&fonts),
          loop(Platform::FrameLoopParts{clock, stage, lifecycle, dispatcher, &window}),
          localization(Localization::LocalizationInstaller::Install(BuiltInTexts())),
          context{loop, templates, sprites, *localization, lifecycle, nullptr}
    {
    }

    // Time: one frame, or frames of a sixtieth of a second until the seconds have passed.
    void Frame()
    {
        clock.Advance(FrameSeconds);
        loop.RunFrame();
    }
    void Step(double seconds)
    {
        const double end = clock.Now() + seconds - 1e-9;
        while (clock.Now() < end)
        {
            Frame();
        }
    }

    // Input: a tap at the centre of a node (it must be tappable there), at a node found by path
    // from the root ("LobbyScreen/_lobbyItems[0]" finds names, unnamed nodes are skipped only in
    // the widget dump), and the back key. Each runs one frame.
    void Tap(const Platform::UI::Node& node)
    {
        const Platform::Vec2 centre = node.WorldBounds().Center();
        stage.PointerDown(centre);
        stage.PointerUp(centre);
        Frame();
    }
    void PressBack()
    {
        SDL_Event event{};
        event.type = SDL_KEYUP;
        event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        if (SDL_PushEvent(&event) != 1)
        {
            throw std::runtime_error(std::string("Cannot push the back key: ") + SDL_GetError());
        }
        Frame();
    }
    // What a tap at the node's centre would reach now.
    bool IsTappable(const Platform::UI::Node& node) const
    {
        return stage.HitTest(node.WorldBounds().Center()) == &node;
    }

    // A PNG of what the window shows now (drawn afresh).
    void Screenshot(const std::string& fileName)
    {
        loop.RequestRedraw();
        Frame();
        window.SaveScreenshot(OutputPath(fileName));
    }

    Platform::Window window;
    Platform::Fonts fonts;
    Platform::UI::Stage stage;
    Platform::VirtualClock clock;
    Platform::Lifecycle lifecycle;
    Common::MainThreadDispatcher dispatcher;
    Platform::FrameLoop loop;
    Platform::UI::TemplateRegistry templates;
    Platform::SpriteRegistry sprites;
    std::shared_ptr<Localization::LocalizationController> localization;
    Views::ViewContext context;
};

} // namespace ViewTest
